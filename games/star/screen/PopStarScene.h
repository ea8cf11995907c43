#pragma once
// The screen "PopStar": the star-popping game. It owns the rules' controller for as long as it is
// open, builds the board and its labels from the "PopStar" template,
// turns taps, the pointer and the keyboard cursor into taps and previews, and wires the buttons.
#include <memory>
#include <optional>

#include "core/Random.h"
#include "core/SchedulerTimer.h"
#include "games/star/rules/StarManager.h"
#include "games/star/screen/CookieStarStore.h"
#include "games/star/screen/StarScreenView.h"
#include "shell/GameScene.h"

namespace gb {

class PopStarScene final : public GameScene {
 public:
  // Without services the screen talks to the box's own; without an Rng, the process-wide one.
  explicit PopStarScene(std::unique_ptr<GameServices> services = nullptr, Rng* rng = nullptr);
  ~PopStarScene() override;

  StarManager& Manager() { return *manager_; }
  StarScreenView& View() { return *view_; }
  // The keyboard cursor's cell, once an arrow key has shown it.
  std::optional<StarCell> Cursor() const { return cursor_; }

  void OnHomeClick();
  void OnPauseClick();
  void OnRankClick();
  void OnShopClick();

 protected:
  void EnterGame() override;
  // The game's goal, in a line over the board (the "?" button).
  void ShowGoal();
  void ExitGame() override;
  GameHooks Hooks() override;
  bool CloseOwnTopWindow() override;
  void OnGameKey(const engine::KeyEvent& key) override;
  void OnCoinChanged() override { manager_->UpdateCoin(); }
  void OnLanguageChanged() override;
  bool Covered() const override { return view_->BoardCovered(); }
  void OnHover(engine::Vec2 design) override;

 private:
  engine::Node& BuildScreen();
  void WireButtons(engine::Node& screen);
  void WireBoard(engine::Node& screen);
  void MoveCursor(int dRow, int dCol);
  void ShowCursor();
  // The decorations turn while the player plays and rest a while after the last input, so a
  // board nobody touches ends up with nothing animating and the loop asleep.
  void WakeDecorations();
  void SetSymbols(bool on);

  SchedulerTimer timer_;
  CookieStarStore store_;
  std::unique_ptr<StarScreenView> view_;
  std::unique_ptr<StarManager> manager_;
  std::optional<StarCell> pressed_;
  std::optional<StarCell> cursor_;
};

// For the scene manager: engine::MainScenes().Register("PopStar", gb::MakePopStarScene).
std::unique_ptr<engine::Scene> MakePopStarScene();

}  // namespace gb
