/*
 * Declares a window that can be enabled repeatedly, with its shape id and opening number renewed
 * each time. The public pointers are bound by the paths in ComponentPaths.
 */
#pragma once
// Turning a tray shape that no longer fits into a single square: 150 coins or an advert.
#include "core/BusListeners.h"
#include "core/SharedTypes.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "ui/manager/UIWindow.h"

namespace gb {

class BombWindowCtrl : public UIWindow {
 public:
  using UIBase::Enable;
  static BombWindowCtrl* Show(int shapeId);

  void Enable(const std::any& arg) override;
  void Disable() override;
  const ComponentPathTable* ComponentPaths() const override;

  void OnClickGoldCoin();
  void OnClickAdvert();
  void OnEventAdsReward(AdsType type);
  int ShapeId() const { return shapeId_; }

  engine::Label* TxtTitle = nullptr;
  engine::Label* TxtBomb = nullptr;
  engine::Button* BtnGoldCoin = nullptr;
  engine::Label* TxtPrice = nullptr;
  engine::Label* TxtContinue = nullptr;
  engine::Node* ImgCoin = nullptr;
  engine::Button* BtnFree = nullptr;
  engine::Label* TxtFree = nullptr;
  engine::Button* BtnClose = nullptr;

 private:
  // Takes both values from the caller, so a delayed reward applies to the shape it was asked for.
  void UseBomb(int shapeId, int opening);

  int shapeId_ = 0;
  // Raised by each Enable, so the first opening is number 1.
  int opening_ = 0;
  // The opening that last used its bomb; -1 matches no opening.
  int usedOpening_ = -1;
  BusListeners listeners_;
};
GB_REGISTER_CLASS(BombWindowCtrl, ::gb::UIAttribute("Tetris", "UI/BombWindow"));

}  // namespace gb
