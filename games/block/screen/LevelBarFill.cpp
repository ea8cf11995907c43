/*
 * Turns a progress value into a bar width, sets a smaller or equal width at once, and tweens a
 * larger one. SetProgress stops the running tween first, so target_ and tween_ describe the latest
 * call, with 0 in tween_ meaning no tween.
 */
#include "games/block/screen/LevelBarFill.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"

namespace gb::block {

void LevelBarFill::SetProgress(double progress) {
  Stop();
  target_ = static_cast<float>(std::clamp(progress, 0.0, 1.0)) * kFullWidth;
  const float from = Width();
  if (target_ <= from) {
    SetWidth(target_);
    return;
  }
  engine::Node& node = GetNode();
  // The speed is constant: from empty to progress 0.5 is 190 units, so 1.9 s.
  const double seconds = (target_ - from) / kUnitsPerSecond;
  tween_ = engine::RunTween(node, engine::SizeTo(node, {target_, node.Size().y}, seconds));
}

bool LevelBarFill::Moving() const {
  return tween_ != 0 && engine::MainTweens().IsRunning(tween_);
}

float LevelBarFill::Width() const {
  return GetNode().Size().x;
}

void LevelBarFill::SetWidth(float width) {
  engine::Node& node = GetNode();
  node.SetSize({width, node.Size().y});
}

void LevelBarFill::Stop() {
  if (tween_ != 0) engine::MainTweens().Kill(tween_);
  tween_ = 0;
}

void LevelBarFill::OnDisable() {
  // A hidden bar shows its target when it comes back.
  if (Moving()) {
    Stop();
    SetWidth(target_);
  }
}

}  // namespace gb::block
