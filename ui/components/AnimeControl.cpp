#include "ui/components/AnimeControl.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "ui/components/ComponentTweens.h"

namespace gb {
namespace {

constexpr double kRestSeconds = 0.2;
constexpr double kStagger = 0.1;
constexpr float kInX = 0;
constexpr float kOutX = -750;
constexpr double kInSeconds = 0.4;
constexpr double kOutSeconds = 0.25;
// The loader reports 0.9 computed in steps, which may land a hair below it.
constexpr float kActivationProgress = 0.9f - 1e-4f;

double StartOf(std::size_t index) {
  if (index == 0) return kRestSeconds;
  return kStagger + kStagger * static_cast<double>(index);
}

}  // namespace

void AnimeControl::Describe(nlohmann::json& entry) const {
  entry["bBackAniFinish"] = bBackAniFinish;
  entry["sceneName"] = sceneName;
}

void AnimeControl::Play(bool bForward, std::string scene, std::function<void()> endAction) {
  if (!bForward) bBackAniFinish = kLeaving;
  sceneName = std::move(scene);
  endActionCall = std::move(endAction);

  const float x = bForward ? kInX : kOutX;
  const double seconds = bForward ? kInSeconds : kOutSeconds;
  const EaseFn ease = NamedEase(bForward ? engine::Ease::OutBack : engine::Ease::OutQuint);
  std::vector<engine::ActionPtr> moves = {engine::tw::Delay(kRestSeconds)};
  for (std::size_t i = 0; i < m_srcObj.size(); ++i) {
    engine::Node* button = m_srcObj[i].Get();
    if (button == nullptr) continue;
    moves.push_back(engine::tw::Sequence(
        {engine::tw::Delay(StartOf(i)), PositionXTween(*button, x, seconds, ease)}));
  }
  if (tween_ != 0) engine::MainTweens().Kill(tween_);
  releaseWhenLoaded_ = false;
  tween_ =
      engine::MainTweens().Run(engine::tw::Sequence({engine::tw::Parallel(std::move(moves)),
                                                     engine::tw::Call([this] { OnSlideEnd(); })}),
                               this);
  if (!sceneName.empty()) StartSceneLoad();
}

void AnimeControl::OnSlideEnd() {
  tween_ = 0;
  if (bBackAniFinish == kLeaving) {
    bBackAniFinish = kLeft;
    // Nothing loads that would let the action run later: it runs now, or it would never run.
    if (!load_) {
      bBackAniFinish = kIdle;
      RunEndAction();
    }
  } else if (bBackAniFinish == kIdle) {
    // An entering slide with a scene lets it in once loaded: a load held for ever would also
    // hold every later background load behind it.
    releaseWhenLoaded_ = load_ != nullptr;
    RunEndAction();
  }
}

void AnimeControl::RunEndAction() {
  if (auto action = endActionCall) action();
}

void AnimeControl::StartSceneLoad() {
  engine::SceneManager& manager = scenes != nullptr ? *scenes : engine::MainScenes();
  load_ = manager.LoadAsync(sceneName);
  if (!load_ || load_->failed()) {
    load_.reset();  // already reported by the scene manager
    return;
  }
  load_->allowSceneActivation = false;
}

void AnimeControl::Update(double) {
  if (!load_ || load_->progress() < kActivationProgress) return;
  if (bBackAniFinish != kLeft && !releaseWhenLoaded_) return;
  load_->allowSceneActivation = true;
  load_.reset();
  if (releaseWhenLoaded_) {
    releaseWhenLoaded_ = false;
    return;
  }
  bBackAniFinish = kIdle;
  RunEndAction();
}

}  // namespace gb
