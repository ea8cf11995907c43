/*
 * Plays one tween track at a time on the element's node and keeps the manager's id of it, which
 * stopping and the playing query rely on. Playing kills the running track, puts the node back at
 * its remembered position and only then builds the new track. Automatic play waits for the first
 * update; activations before that start nothing.
 */
#include "ui/components/UIAnimation.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "resources/ResourceManager.h"
#include "resources/TemplateInstancer.h"
#include "ui/components/AnimationTracks.h"

namespace gb {

void UIAnimation::Describe(nlohmann::json& entry) const {
  entry["animation"] = std::string(AnimationTypeName(ChoseAnimationType));
  entry["playing"] = IsPlaying();
}

EaseFn UIAnimation::ConfiguredEase() const {
  if (IsUseEase) return NamedEase(Ease);
  return [curve = Curve](float t) { return curve.Evaluate(t); };
}

void UIAnimation::Play(AnimationType type) {
  Stop();
  RememberStart();
  engine::Node& node = GetNode();
  node.SetPosition(startPosition_);
  engine::ActionPtr track = BuildAnimationTrack(*this, node, type);
  // With no track built, the node rests at its start position and nothing runs, since Stop has
  // already cleared the id.
  if (!track) return;
  tween_ = engine::MainTweens().Run(std::move(track), this, {}, IgnoreTimeScale);
  ShowEffect(IsIdleAnimation(type));
}

bool UIAnimation::PlayOn(AnimationPlayType moment) {
  if (moment != PlayType) return false;
  Play();
  return true;
}

void UIAnimation::Stop() {
  if (tween_ != 0) engine::MainTweens().Kill(tween_);
  tween_ = 0;
  ShowEffect(false);
}

bool UIAnimation::IsPlaying() const {
  // The id stays set after a track ends by itself, so the manager is asked too.
  return tween_ != 0 && engine::MainTweens().IsRunning(tween_);
}

void UIAnimation::OnEnable() {
  if (started_ && PlayType == AnimationPlayType::AutoPlay && !IsPlaying()) Play();
}

void UIAnimation::OnDisable() {
  if (AutoKillOnDisable) Stop();
}

void UIAnimation::Update(double) {
  if (!started_) Start();
}

// On the first frame rather than when added: a template sets the fields after adding the
// component, and may still move the node.
void UIAnimation::Start() {
  started_ = true;
  RememberStart();
  if (PlayType == AnimationPlayType::AutoPlay && !IsPlaying()) Play();
}

void UIAnimation::RememberStart() {
  // Recorded once: a later call could catch the node in mid-animation and shift the start for
  // good.
  if (remembered_) return;
  remembered_ = true;
  startPosition_ = GetNode().Position();
}

void UIAnimation::ShowEffect(bool show) {
  if (show && !effectMade_ && !Effect.empty()) {
    // Set before spawning, so a template that fails is reported once and not tried again on each
    // play.
    effectMade_ = true;
    if (auto made = ResourceManager::SpawnTemplateAt(TemplateStorePath(Effect))) {
      effect_ = GetNode().AddChild(std::move(made), 0)->Handle();
    } else {
      engine::LogError("UIAnimation: no effect template \"" + Effect + "\" at " + GetNode().Path());
    }
  }
  if (engine::Node* effect = effect_.Get()) effect->SetActive(show);
}

}  // namespace gb
