#pragma once
// The first window of a game over while props are left: buy one to play on, or skip to the score.
// It skips by itself after a five-second count-down with a shrinking ring.
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "games/block/screen/BlockWindowData.h"
#include "ui/manager/UIWindow.h"

namespace gb {

class RescueWindowCtrl : public UIWindow {
 public:
  using UIBase::Enable;
  static constexpr int kCountFrom = 5;

  static RescueWindowCtrl* Show(const RescueData& data);

  void Enable(const std::any& arg) override;
  void Disable() override;
  const ComponentPathTable* ComponentPaths() const override;

  void OnClickProp(PropType type);
  void OnClickSkip();
  int Count() const { return count_; }
  float RingFill() const;
  const RescueData& Data() const { return data; }

  engine::Label* TxtTitle = nullptr;
  engine::Label* TxtSkip = nullptr;
  engine::Button* BtnSkip = nullptr;
  engine::Label* TxtCount = nullptr;
  engine::Sprite* ImgRing = nullptr;
  engine::Button* BtnUpdate = nullptr;
  engine::Node* ImgUpdate = nullptr;
  engine::Label* TxtUpdate = nullptr;
  engine::Button* BtnRemove = nullptr;
  engine::Node* ImgRemove = nullptr;
  engine::Label* TxtRemove = nullptr;
  engine::Button* BtnAdd = nullptr;
  engine::Node* ImgAdd = nullptr;
  engine::Label* TxtAdd = nullptr;

 private:
  void ShowProp(engine::Node* img, engine::Label* label, int count);
  void Tick();
  void StopTimers();

  RescueData data;
  int count_ = kCountFrom;
  double ringF_ = 0;
};
GB_REGISTER_CLASS(RescueWindowCtrl, ::gb::UIAttribute("Tetris", "UI/RescueWindow"));

}  // namespace gb
