#pragma once
// The home screen's row of game buttons sliding in and out, and the scene change that waits for
// the slide-out: the next scene loads in the background meanwhile and is let in only once it is
// 90% loaded and the buttons are gone.
//
// Play(true, ...) slides the buttons to x = 0 (0.4 s, overshooting); Play(false, ...) to x = -750
// (0.25 s, quintic ease-out). After 0.2 s of rest the first button moves; button i (i >= 1) starts
// 0.1 + 0.1 * i s after the play began.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/NodeHandle.h"
#include "engine/time/TweenManager.h"

namespace engine {
class AsyncSceneLoad;
class SceneManager;
}  // namespace engine

namespace gb {

class AnimeControl : public engine::Component {
 public:
  // bBackAniFinish values.
  static constexpr int kIdle = 0;
  static constexpr int kLeaving = 1;
  static constexpr int kLeft = 2;

  std::string_view TypeName() const override { return "AnimeControl"; }
  void Describe(nlohmann::json& entry) const override;

  // Forward slides the buttons in, backward out; a scene named meanwhile loads in the background.
  // Leaving: the scene is shown once the buttons are out, and `endAction` runs then (without a
  // scene, when the slide ends). Entering: `endAction` runs when the slide ends, and the scene,
  // if any, comes in after it.
  void Play(bool bForward, std::string sceneName = {}, std::function<void()> endAction = {});

  std::vector<engine::NodeHandle> m_srcObj;  // the buttons, in order
  std::string sceneName;
  std::function<void()> endActionCall;
  int bBackAniFinish = kIdle;

  // Where the background load goes; the process-wide scene manager when null.
  engine::SceneManager* scenes = nullptr;

 protected:
  void Update(double dt) override;

 private:
  void OnSlideEnd();
  void RunEndAction();
  void StartSceneLoad();

  engine::TweenId tween_ = 0;
  std::shared_ptr<engine::AsyncSceneLoad> load_;
  bool releaseWhenLoaded_ = false;  // an entering slide has ended; its scene may come in
};

}  // namespace gb
