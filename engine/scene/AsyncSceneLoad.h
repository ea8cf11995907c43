#pragma once
// The handle of a background scene load. Progress climbs to 0.9 over a few scene-manager updates,
// then the switch happens as soon as allowSceneActivation is true; progress is then 1 and
// isDone() true. An unknown scene gives a handle that is done and failed at once.
#include <functional>
#include <string>

namespace engine {

class AsyncSceneLoad {
 public:
  explicit AsyncSceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  const std::string& sceneName() const { return sceneName_; }

  bool allowSceneActivation = true;
  std::function<void()> completed;  // runs once, right after the switch

 private:
  friend class SceneManager;
  std::string sceneName_;
  int stepsDone_ = 0;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

}  // namespace engine
