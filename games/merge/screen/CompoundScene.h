#pragma once
// The screen "Compound": the sliding merge game. It owns the rules' controller for as long as it
// is open, builds the board and its labels from the "Compound" template,
// turns touches on the screen and the desktop keys into swipes, and wires the buttons.
#include <memory>

#include "core/Random.h"
#include "core/SchedulerTimer.h"
#include "games/merge/rules/CompoundManager.h"
#include "games/merge/screen/CompoundScreenView.h"
#include "games/merge/screen/CookieCompoundStore.h"
#include "shell/GameScene.h"

namespace gb {

class CompoundScene final : public GameScene {
 public:
  // Without services the screen talks to the box's own; without an Rng, the process-wide one.
  explicit CompoundScene(std::unique_ptr<GameServices> services = nullptr, Rng* rng = nullptr);
  ~CompoundScene() override;

  // The open screen, or null.

  CompoundManager& Manager() { return *manager_; }
  CompoundScreenView& View() { return *view_; }

  void OnHomeClick();
  void OnSetClick();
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
  void OnCoinChanged() override { manager_->OnUpdateCoin(); }
  void OnLanguageChanged() override { manager_->OnUpdateLanguage(); }
  bool Covered() const override { return view_->BoardCovered(); }

 private:
  engine::Node& BuildScreen();
  void WireButtons(engine::Node& screen);
  void WireSwipes(engine::Node& screen);

  SchedulerTimer timer_;
  CookieCompoundStore store_;
  std::unique_ptr<CompoundScreenView> view_;
  std::unique_ptr<CompoundManager> manager_;
};

// For the scene manager: engine::MainScenes().Register("Compound", gb::MakeCompoundScene).
std::unique_ptr<engine::Scene> MakeCompoundScene();

}  // namespace gb
