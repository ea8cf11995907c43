#pragma once
// The frame loop's view of the program: the scene manager's trees, the process-wide scheduler and
// tween manager, and single-touch routing over what is on screen.
#include "engine/sdl/FrameClient.h"

namespace app {

class SceneClient final : public engine::FrameClient {
 public:
  SceneClient();
  ~SceneClient() override;
  SceneClient(const SceneClient&) = delete;
  SceneClient& operator=(const SceneClient&) = delete;

  void Advance(double dt) override;
  void BuildFrame(engine::DrawList& out) override;
  void Press(engine::Vec2 design) override;
  void Move(engine::Vec2 design) override;
  void Release(engine::Vec2 design) override;
  void Hover(engine::Vec2 design) override;
  void Key(const std::string& name) override;
  void KeyUp(const std::string& name) override;
  void OpenScreen(const std::string& name) override;
  unsigned ScreensOpened() const override { return screensOpened_; }
  bool ConsumeRedraw() override;
  bool IsAnimating() const override;
  std::optional<double> NextWakeIn() const override;
  nlohmann::json DumpTree() const override;
  void OnQuit() override;

 private:
  int listener_;
  unsigned screensOpened_ = 0;
};

}  // namespace app
