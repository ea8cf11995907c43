#pragma once
// The block puzzle's screen, "Startup": the UI root with the board's world camera between the
// background and the page, and the start-up component whose start brings the game up.
#include <memory>

#include "engine/scene/Scene.h"
#include "games/block/screen/BlockKeys.h"

namespace gb::block {

class StartupScene final : public engine::Scene {
 public:
  StartupScene();

  void OnEnter() override;
  void OnExit() override;
  void OnKey(const engine::KeyEvent& key) override;

 private:
  BlockKeys keys_;
};

std::unique_ptr<engine::Scene> MakeStartupScene();

}  // namespace gb::block
