#pragma once
// The entrance, exit and idle animation of one element, configured on the element.
//
// Start (the first frame the element is active) remembers the element's position and, with
// AutoPlay, plays the chosen animation; every later activation plays it again when nothing is
// running. Each play first puts the element back at the remembered position and sets the look the
// animation starts from at once (scale 0 for PopIn, ...), so no frame shows the element at rest
// first. Going inactive drops the animation when AutoKillOnDisable is set.
//
// The tweens belong to the component: removing it or destroying its node ends them.
#include <string>
#include <string_view>

#include "core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeHandle.h"
#include "engine/time/Ease.h"
#include "engine/time/TweenManager.h"
#include "ui/components/AnimationCurve.h"
#include "ui/components/AnimationType.h"
#include "ui/components/ComponentTweens.h"

namespace gb {

class UIAnimation : public engine::Component {
 public:
  std::string_view TypeName() const override { return "UIAnimation"; }
  void Describe(nlohmann::json& entry) const override;

  AnimationType ChoseAnimationType = AnimationType::Custom;
  AnimationPlayType PlayType = AnimationPlayType::AutoPlay;
  bool IsUseEase = true;  // the named ease, else the curve
  engine::Ease Ease = engine::Ease::InOutQuad;
  AnimationCurve Curve;
  float AnimationDuration = 0.2f;  // seconds
  float Delay = 0;                 // before entrances, moves and rotations
  float LoopInterval = 1;          // rest between repetitions
  bool IsLoop = true;              // the jump repeats
  bool IsWordSpace = true;         // entrance and exit distances in world units
  bool IsOutOfScreen = false;      // ... plus the way to the screen edge
  Vector3 TargetValue;             // Move: x, y; Rotate: z (the view axis)
  bool IsSnapping = false;         // Move and Rotate go to TargetValue, not by it
  bool IgnoreTimeScale = false;
  bool AutoKillOnDisable = true;
  std::string Effect;  // "Module/Path" template shown as the first child during idle animations

  void Play() { Play(ChoseAnimationType); }
  void Play(AnimationType type);
  // Plays the chosen animation when `moment` is this element's PlayType: how code that shows or
  // hides elements starts theirs. False when it is not.
  bool PlayOn(AnimationPlayType moment);
  void Stop();
  bool IsPlaying() const;

  EaseFn ConfiguredEase() const;
  engine::Vec2 StartPosition() const { return startPosition_; }
  engine::Node* EffectNode() const { return effect_.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(double dt) override;

 private:
  void Start();
  void RememberStart();
  void ShowEffect(bool show);

  bool started_ = false;
  bool remembered_ = false;
  engine::Vec2 startPosition_;
  engine::TweenId tween_ = 0;
  engine::NodeHandle effect_;
  bool effectMade_ = false;
};

}  // namespace gb
