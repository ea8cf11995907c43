#pragma once
// A pulsing scale: StartValue -> EndValue in Duration seconds, linear, and back, for ever. With
// IsStartPlay it starts by itself on its first frame and whenever it becomes active again; going
// inactive stops it.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/TweenManager.h"

namespace gb {

class UIAnimationBreath : public engine::Component {
 public:
  std::string_view TypeName() const override { return "UIAnimationBreath"; }
  void Describe(nlohmann::json& entry) const override;

  float StartValue = 1;
  float EndValue = 1.3f;
  float Duration = 1;  // seconds, each way
  bool IsStartPlay = false;

  // Starts over from StartValue.
  void StartAnim();
  // Drops the pulse and puts the scale back to StartValue.
  void StopAnim();
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(double dt) override;

 private:
  bool started_ = false;
  engine::TweenId tween_ = 0;
};

}  // namespace gb
