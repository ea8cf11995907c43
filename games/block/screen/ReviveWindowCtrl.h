/*
 * Ties each revive to a numbered opening of the window, so that a repeated report for the opening
 * last revived is ignored.
 */
#pragma once
// The once-per-game free revive: three single squares in the tray and play goes on.
#include "core/BusListeners.h"
#include "core/SharedTypes.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "ui/manager/UIWindow.h"

namespace gb {

class ReviveWindowCtrl : public UIWindow {
 public:
  using UIBase::Enable;
  static ReviveWindowCtrl* Show();

  void Enable() override;
  void Disable() override;
  const ComponentPathTable* ComponentPaths() const override;

  void OnClickFree();
  void OnClickSkip();
  void OnEventAdsReward(AdsType type);

  engine::Label* TxtTitle = nullptr;
  engine::Button* BtnFree = nullptr;
  engine::Label* TxtFree = nullptr;
  engine::Node* ImgAds = nullptr;
  engine::Button* BtnSkip = nullptr;
  engine::Label* TxtSkip = nullptr;

 private:
  void Revive(int opening);

  // Raised by Enable; a running advert keeps the number it was started under.
  int opening_ = 0;
  // -1 matches no opening, as the first one is number 1.
  int revivedOpening_ = -1;
  BusListeners listeners_;
};
GB_REGISTER_CLASS(ReviveWindowCtrl, ::gb::UIAttribute("Tetris", "UI/ReviveWindow"));

}  // namespace gb
