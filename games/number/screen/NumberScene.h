#pragma once
// The screen "Number": the number shoot-and-merge game. It owns the rules' controller while it is
// open, builds the board and displays from the "Number" template, turns
// presses, drags and releases over the board and the desktop keys into aiming and shots (or
// hammer blows), and wires the buttons.
#include <memory>
#include <optional>

#include "core/Random.h"
#include "core/SchedulerTimer.h"
#include "games/number/rules/NumberManager.h"
#include "games/number/screen/NumberScreenView.h"
#include "persistence/KeyGameStore.h"
#include "shell/GameScene.h"

namespace gb {

class NumberScene final : public GameScene {
 public:
  // Without services the screen talks to the box's own; without an Rng, the process-wide one.
  explicit NumberScene(std::unique_ptr<GameServices> services = nullptr, Rng* rng = nullptr);
  ~NumberScene() override;

  NumberManager& Manager() { return *manager_; }
  NumberScreenView& View() { return *view_; }

  void OnHomeClick();
  void openPausePanel();
  void showRank();
  void OnShopClick();

  // The board's touch area, in design units.
  void OnPress(engine::Vec2 design);
  void OnDrag(engine::Vec2 design);
  void OnRelease(engine::Vec2 design);

 protected:
  void EnterGame() override;
  void ExitGame() override;
  GameHooks Hooks() override;
  bool CloseOwnTopWindow() override { return view_->CloseTopPanel(); }
  void OnGameKey(const engine::KeyEvent& key) override;
  void OnCoinChanged() override { manager_->OnUpdateCoin(); }
  void OnLanguageChanged() override;
  bool Covered() const override { return view_->BoardCovered(); }

 private:
  engine::Node& BuildScreen();
  void WireButtons(engine::Node& screen);
  void WireTouches(engine::Node& screen);

  SchedulerTimer timer_;
  KeyGameStore<NumberGameData> store_;
  std::unique_ptr<NumberScreenView> view_;
  std::unique_ptr<NumberManager> manager_;
  std::optional<NumberCell> hammerCell_;  // the press of a hammer blow
};

// For the scene manager: engine::MainScenes().Register("Number", gb::MakeNumberScene).
std::unique_ptr<engine::Scene> MakeNumberScene();

}  // namespace gb
