#pragma once
// The block puzzle's screen, "Startup": the UI root with the board's world camera between the
// background and the page, and the start-up component whose start brings the game up.
#include <memory>

#include "games/block/screen/BlockKeys.h"
#include "shell/GameScene.h"

namespace gb::block {

class StartupScene final : public GameScene {
 public:
  // Without services the screen talks to the box's own.
  explicit StartupScene(std::unique_ptr<GameServices> services = nullptr);

 protected:
  void EnterGame() override;
  GameHooks Hooks() override;
  bool CloseOwnTopWindow() override;
  void OnGameKey(const engine::KeyEvent& key) override;
  bool GameTakesTab() const override { return true; }  // Tab goes round the waiting shapes

 private:
  BlockKeys keys_;
};

std::unique_ptr<engine::Scene> MakeStartupScene();

}  // namespace gb::block
