#pragma once
// The tutorial's hand: it shows the cells of the step's lines and moves from the offered shape to
// where it must go, again and again, until the player picks the shape up.
#include "core/BusListeners.h"
#include "core/SharedTypes.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/time/TweenManager.h"
#include "ui/manager/UIWidget.h"

namespace gb {

class GuideWidgetCtrl : public UIWidget {
 public:
  using UIBase::Enable;

  // Where the finger starts (under the tray's middle slot) and, per step, where it ends: the
  // finger stays 160 units below the shape it drags.
  static constexpr engine::Vec2 OriginalPos{0, -463};
  static constexpr engine::Vec2 Step1Pos{34, -106};
  static constexpr engine::Vec2 Step2Pos{-34, -106};
  static constexpr engine::Vec2 Step3Pos{-34, -174};

  static GuideWidgetCtrl* Show(int shapeId, int step);
  static void Hide();

  void Init(int shapeId, int step);
  void ShapeStatusChange(ShapeStatus status);
  void Disable() override;
  bool HandMoving() const { return handTween_ != 0; }

  const ComponentPathTable* ComponentPaths() const override;

  engine::Node* GoPlace1 = nullptr;
  engine::Node* GoPlace2 = nullptr;
  engine::Node* GoPlace3 = nullptr;
  engine::Node* GoPlace4 = nullptr;
  engine::Label* TxtTip = nullptr;
  engine::Node* TransHand = nullptr;
  int shapeId = 0;
  int step = 0;

 protected:
  // A shared panel over the board (settings, shop) hides the hand and the highlights meanwhile.
  void Update(double dt) override;

 private:
  void StartHand();
  void StopHand();
  void MoveHand();
  engine::Vec2 StepPos() const;

  engine::TweenId handTween_ = 0;
  bool covered_ = false;
  BusListeners listeners_;
};
GB_REGISTER_CLASS(GuideWidgetCtrl, ::gb::UIAttribute("Tetris", "UI/GuideWidget"));

}  // namespace gb
