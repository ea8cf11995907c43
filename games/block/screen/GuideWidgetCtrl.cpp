/*
 * Runs the tutorial hand as a loop of two tweens that start each other: StartHand waits with the
 * hand hidden, MoveHand glides it to the step's target and then calls StartHand again. handTween_
 * holds the tween now in use and is 0 when the loop is stopped. Init sets up a step and listens to
 * that step's shape, whose status changes stop and restart the loop.
 */
#include "games/block/screen/GuideWidgetCtrl.h"

#include "core/EventDefs.h"
#include "engine/scene/NodeTweens.h"
#include "engine/time/Scheduler.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/UIDefs.h"
#include "ui/localisation/StringKey.h"

namespace gb {

GuideWidgetCtrl* GuideWidgetCtrl::Show(int shapeId, int step) {
  auto* widget = UIManager::Inst().OpenWidget<GuideWidgetCtrl>(UIDefs::GuideWidget);
  if (widget != nullptr) widget->Init(shapeId, step);
  return widget;
}

void GuideWidgetCtrl::Hide() {
  UIManager::Inst().CloseUI(gb::UIType::Widget, UIDefs::GuideWidget);
}

const ComponentPathTable* GuideWidgetCtrl::ComponentPaths() const {
  static const auto table = ComponentPathTable::Of<GuideWidgetCtrl>({
      {&GuideWidgetCtrl::GoPlace1, "GoPlace1"},
      {&GuideWidgetCtrl::GoPlace2, "GoPlace2"},
      {&GuideWidgetCtrl::GoPlace3, "GoPlace3"},
      {&GuideWidgetCtrl::GoPlace4, "GoPlace4"},
      {&GuideWidgetCtrl::TxtTip, "Tip/TxtTip"},
      {&GuideWidgetCtrl::TransHand, "TransHand"},
  });
  return &table;
}

void GuideWidgetCtrl::Init(int id, int s) {
  shapeId = id;
  step = s;
  // Init can run again on an open widget, so the highlights of the step before are cleared first.
  for (engine::Node* n : {GoPlace1, GoPlace2, GoPlace3, GoPlace4}) {
    if (n != nullptr) n->SetActive(false);
  }
  auto show = [](engine::Node* n) {
    if (n != nullptr) n->SetActive(true);
  };
  std::string_view tip = StringKey::GuideStep1;
  if (step == 0) {
    show(GoPlace1);
  } else if (step == 1) {
    show(GoPlace2);
    tip = StringKey::GuideStep2;
  } else {
    // Every step other than 0 and 1 is treated as the third, here and in StepPos.
    show(GoPlace3);
    show(GoPlace4);
    tip = StringKey::GuideStep3;
  }
  block::SetText(TxtTip, block::Text(tip));
  // The event's name depends on the shape id, so the listener for the previous shape has to go
  // before the new one is added.
  listeners_.Clear();
  listeners_.Add(BlockEventDefs::ShapeStatusEvent(shapeId), this,
                 &GuideWidgetCtrl::ShapeStatusChange);
  listeners_.Attach();
  StartHand();
}

engine::Vec2 GuideWidgetCtrl::StepPos() const {
  return step == 0 ? Step1Pos : step == 1 ? Step2Pos : Step3Pos;
}

void GuideWidgetCtrl::StartHand() {
  // Ends any wait or glide in progress, so that two loops never move the hand at once.
  StopHand();
  if (TransHand == nullptr) return;
  TransHand->SetActive(false);
  engine::Node& hand = *TransHand;
  handTween_ = engine::RunTween(hand, engine::tw::Sequence({
                                          engine::tw::Delay(0.4),
                                          engine::tw::Call([this] { MoveHand(); }),
                                      }));
}

void GuideWidgetCtrl::MoveHand() {
  if (TransHand == nullptr) return;
  engine::Node& hand = *TransHand;
  // Hidden while it is put back, so the jump to the start is not seen. In step 1 it then glides
  // from (0, -463) to (-34, -106) in one second.
  hand.SetActive(false);
  hand.SetPosition(OriginalPos);
  hand.SetActive(true);
  handTween_ = engine::RunTween(hand, engine::tw::Sequence({
                                          engine::MoveTo(hand, StepPos(), 1.0),
                                          engine::tw::Call([this] { StartHand(); }),
                                      }));
}

void GuideWidgetCtrl::StopHand() {
  if (handTween_ != 0) engine::MainTweens().Kill(handTween_);
  handTween_ = 0;
}

// A drag ends the demonstration and a shape back in its initial state starts it again; other
// statuses change nothing.
void GuideWidgetCtrl::ShapeStatusChange(ShapeStatus status) {
  if (status == ShapeStatus::Drag) {
    StopHand();
    if (TransHand != nullptr) TransHand->SetActive(false);
  } else if (status == ShapeStatus::Init) {
    StartHand();
  }
}

void GuideWidgetCtrl::Update(double /*dt*/) {
  const bool covered = UIManager::Inst().OpenSet;
  // Opacity is touched only when the covered state changes. The hand's loop is not stopped
  // meanwhile.
  if (covered == covered_) return;
  covered_ = covered;
  GetNode().SetOpacity(covered ? 0.0f : 1.0f);
}

void GuideWidgetCtrl::Disable() {
  // The tween callbacks hold this, so the loop must not outlive the widget's time on screen.
  StopHand();
  listeners_.Clear();
}

}  // namespace gb
