/*
 * Drives an endless scale pulse as one repeating tween whose id is kept here. Starting goes
 * through stopping, which resets the scale, so the pulse begins at StartValue and not at whatever
 * size the last one had reached.
 */
#include "ui/components/UIAnimationBreath.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "ui/components/ComponentTweens.h"

namespace gb {

void UIAnimationBreath::Describe(nlohmann::json& entry) const {
  entry["breathing"] = IsPlaying();
}

void UIAnimationBreath::StartAnim() {
  StopAnim();
  engine::Node& node = GetNode();
  engine::ActionPtr leg =
      ScaleTween(node, {EndValue, EndValue}, Duration, NamedEase(engine::Ease::Linear));
  // Without a positive Duration the single leg runs once and is not looped for ever.
  engine::ActionPtr pulse = Duration > 0 ? engine::tw::Yoyo(leg, -1) : leg;
  tween_ = engine::MainTweens().Run(std::move(pulse), this);
}

void UIAnimationBreath::StopAnim() {
  if (tween_ != 0) engine::MainTweens().Kill(tween_);
  tween_ = 0;
  GetNode().SetScale(StartValue);
}

bool UIAnimationBreath::IsPlaying() const {
  return tween_ != 0 && engine::MainTweens().IsRunning(tween_);
}

void UIAnimationBreath::OnEnable() {
  if (started_ && IsStartPlay) StartAnim();
}

void UIAnimationBreath::OnDisable() {
  // If no pulse was started, a scale set by other code is left alone.
  if (tween_ != 0) StopAnim();
}

// The first frame counts as its start: a template sets IsStartPlay after adding the component.
void UIAnimationBreath::Update(double) {
  if (started_) return;
  started_ = true;
  if (IsStartPlay) StartAnim();
}

}  // namespace gb
