/*
 * Runs a timed choice between three props and a skip. Enable copies the counts it is given, hooks
 * the buttons and starts two timers, one for the number and one for the ring. A tap on a prop with
 * uses left hands over to PropWindowCtrl, while the skip button or the end of the count hands over
 * to ScoreWindowCtrl. Both ways close this window first, and Disable stops the timers and unhooks
 * the buttons.
 */
#include "games/block/screen/RescueWindowCtrl.h"

#include <algorithm>

#include "engine/time/Scheduler.h"
#include "games/block/screen/BlockServices.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/PropWindowCtrl.h"
#include "games/block/screen/ScoreWindowCtrl.h"
#include "games/block/screen/UIDefs.h"
#include "games/block/screen/WindowMotion.h"
#include "resources/SoundManager.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIEvents.h"

namespace gb {
namespace {

constexpr double kRingStepSeconds = 0.01;
// 500 steps of 0.003 add up to 1.5, past the full ring of 1.0, so RingFill has to clamp. After 100
// steps, for example, 0.3 is gone and 0.7 shows.
constexpr double kRingStep = 0.003;
constexpr int kRingSteps = 500;

}  // namespace

RescueWindowCtrl* RescueWindowCtrl::Show(const RescueData& data) {
  return UIManager::Inst().OpenWindow<RescueWindowCtrl>(UIDefs::RescueWindow, data);
}

const ComponentPathTable* RescueWindowCtrl::ComponentPaths() const {
  using P = RescueWindowCtrl;
  // Built at the first call and shared by later ones. Each path has to match a node in the
  // window's layout.
  static const auto table = ComponentPathTable::Of<P>({
      {&P::TxtTitle, "Panel/Title/TxtTitle"},
      {&P::BtnSkip, "Panel/BtnSkip"},
      {&P::TxtSkip, "Panel/BtnSkip/TxtSkip"},
      {&P::TxtCount, "Panel/Timer/TxtCount"},
      {&P::ImgRing, "Panel/Timer/ImgRing"},
      {&P::BtnUpdate, "Panel/Props/BtnUpdate"},
      {&P::ImgUpdate, "Panel/Props/BtnUpdate/ImgUpdate"},
      {&P::TxtUpdate, "Panel/Props/BtnUpdate/TxtUpdate"},
      {&P::BtnRemove, "Panel/Props/BtnRemove"},
      {&P::ImgRemove, "Panel/Props/BtnRemove/ImgRemove"},
      {&P::TxtRemove, "Panel/Props/BtnRemove/TxtRemove"},
      {&P::BtnAdd, "Panel/Props/BtnAdd"},
      {&P::ImgAdd, "Panel/Props/BtnAdd/ImgAdd"},
      {&P::TxtAdd, "Panel/Props/BtnAdd/TxtAdd"},
  });
  return &table;
}

void RescueWindowCtrl::ShowProp(engine::Node* img, engine::Label* label, int count) {
  // A prop with no uses is greyed and its label hidden; with 3 uses the label reads x3. Either
  // pointer may be null.
  if (img != nullptr) img->SetGrey(count <= 0);
  if (label == nullptr) return;
  label->GetNode().SetActive(count > 0);
  block::SetText(label, "x" + std::to_string(count));
}

void RescueWindowCtrl::Enable(const std::any& arg) {
  // An argument of another type gives a null pointer here, and the data from before stays.
  if (const auto* d = std::any_cast<RescueData>(&arg)) data = *d;
  block::SetText(TxtTitle, block::Text(StringKey::RescueTitle));
  block::SetText(TxtSkip, block::Text(StringKey::Skip));
  ShowProp(ImgUpdate, TxtUpdate, data.UpdateTimes);
  ShowProp(ImgRemove, TxtRemove, data.RemoveTimes);
  ShowProp(ImgAdd, TxtAdd, data.AddTimes);
  SoundManager::Inst().PlaySound("Tetris", "start");
  UIEvents::AddButtonClickEvent(BtnUpdate, [this] { OnClickProp(PropType::Update); });
  UIEvents::AddButtonClickEvent(BtnRemove, [this] { OnClickProp(PropType::Remove); });
  UIEvents::AddButtonClickEvent(BtnAdd, [this] { OnClickProp(PropType::Add); });
  UIEvents::AddButtonClickEvent(BtnSkip, [this] { OnClickSkip(); });

  // A second Enable without a Disable would otherwise leave two count-downs lowering the same
  // count.
  StopTimers();
  count_ = kCountFrom;
  ringF_ = 0;
  block::SetText(TxtCount, std::to_string(count_));
  if (ImgRing != nullptr) ImgRing->SetFillAmount(1.0f);
  engine::Scheduler& s = engine::MainScheduler();
  // Six calls for a count from 5: five bring it down to 0 and the sixth finds 0 and skips, so the
  // 0 stays readable for a second.
  s.Every(
      1.0, this, [this] { Tick(); }, kCountFrom + 1);
  s.Every(
      kRingStepSeconds, this,
      [this] {
        ringF_ += kRingStep;
        if (ImgRing != nullptr) ImgRing->SetFillAmount(RingFill());
      },
      kRingSteps);
  block::PlayWindowIn(GetNode());
}

float RescueWindowCtrl::RingFill() const {
  return static_cast<float>(std::clamp(1.0 - ringF_, 0.0, 1.0));
}

void RescueWindowCtrl::Tick() {
  if (count_ == 0) {
    OnClickSkip();
    return;
  }
  --count_;
  block::SetText(TxtCount, std::to_string(count_));
}

void RescueWindowCtrl::StopTimers() {
  engine::MainScheduler().CancelOwner(this);
}

void RescueWindowCtrl::Disable() {
  StopTimers();
  for (engine::Button* b : {BtnUpdate, BtnRemove, BtnAdd, BtnSkip}) {
    if (b != nullptr) UIEvents::RemoveButtonClickEvent(b);
  }
}

void RescueWindowCtrl::OnClickProp(PropType type) {
  const int count = type == PropType::Update   ? data.UpdateTimes
                    : type == PropType::Remove ? data.RemoveTimes
                                               : data.AddTimes;
  // A spent prop only gives a tip: the window stays open and the count-down goes on.
  if (count <= 0) {
    block::ServicesOf(GetNode()).ShowTipKey(StringKey::TimesUseUp);
    return;
  }
  // Copied before Close, so the next window's counts do not depend on what closing does to this
  // one.
  const RescueData d = data;
  Close();
  PropWindowCtrl::Show(PropData(type, d.UpdateTimes, d.RemoveTimes, d.AddTimes, false));
}

void RescueWindowCtrl::OnClickSkip() {
  Close();
  ScoreWindowCtrl::Show();
}

}  // namespace gb
