#pragma once
// The level progress bar's fill: it grows towards its target one unit per 0.01 s and drops to a
// lower target at once.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/TweenManager.h"

namespace gb::block {

class LevelBarFill : public engine::Component {
 public:
  static constexpr float kFullWidth = 380;
  static constexpr float kUnitsPerSecond = 100;  // one unit every 0.01 s

  std::string_view TypeName() const override { return "LevelBarFill"; }

  // Progress 0..1 of the level.
  void SetProgress(double progress);
  float Width() const;
  float TargetWidth() const { return target_; }
  bool Moving() const;

 protected:
  void OnDisable() override;

 private:
  void SetWidth(float width);
  void Stop();

  float target_ = 0;
  engine::TweenId tween_ = 0;
};

}  // namespace gb::block
