#pragma once
// The frame loop's view of the program: the scene manager's trees, the process-wide scheduler and
// tween manager, and single-touch routing over what is on screen.
#include "engine/sdl/FrameClient.h"

namespace app {

class SceneClient final : public engine::FrameClient {
 public:
  void Advance(double dt) override;
  void BuildFrame(engine::DrawList& out) override;
  void Press(engine::Vec2 design) override;
  void Move(engine::Vec2 design) override;
  void Release(engine::Vec2 design) override;
  void Hover(engine::Vec2 design) override;
  void Key(const std::string& name) override;
  void KeyUp(const std::string& name) override;
  bool ConsumeRedraw() override;
  bool IsAnimating() const override;
  std::optional<double> NextWakeIn() const override;
  nlohmann::json DumpTree() const override;
  void OnQuit() override;
};

}  // namespace app
