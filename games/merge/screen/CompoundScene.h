#pragma once
// The screen "Compound": the sliding merge game. It owns the rules' controller for as long as it
// is open (reachable through Inst), builds the board and its labels from the "Compound" template,
// turns touches on the screen and the desktop keys into swipes, and wires the buttons.
#include <memory>

#include "core/Random.h"
#include "engine/scene/Scene.h"
#include "games/merge/rules/CompoundManager.h"
#include "games/merge/screen/CompoundScreenView.h"
#include "games/merge/screen/CompoundShell.h"
#include "games/merge/screen/CookieCompoundStore.h"
#include "core/SchedulerTimer.h"

namespace gb {

class CompoundScene final : public engine::Scene {
 public:
  // Without a shell the screen talks to the box's own; without an Rng, the process-wide one.
  explicit CompoundScene(std::unique_ptr<CompoundShell> shell = nullptr, Rng* rng = nullptr);
  ~CompoundScene() override;

  // The open screen, or null.
  static CompoundScene* Inst() { return inst_; }

  CompoundManager& Manager() { return *manager_; }
  CompoundScreenView& View() { return *view_; }
  CompoundShell& Shell() { return *shell_; }

  void OnEnter() override;
  void OnExit() override;
  void OnKey(const engine::KeyEvent& key) override;

  void OnHomeClick();
  void OnSetClick();
  void OnRankClick();
  void OnShopClick();

 private:
  engine::Node& BuildScreen();
  void WireButtons(engine::Node& screen);
  void WireSwipes(engine::Node& screen);
  void RegisterHooks();
  void Subscribe();
  void Unsubscribe();
  void OnUpdateCoin();
  void OnUpdateLanguage();

  static inline CompoundScene* inst_ = nullptr;

  std::unique_ptr<CompoundShell> shell_;
  SchedulerTimer timer_;
  CookieCompoundStore store_;
  std::unique_ptr<CompoundScreenView> view_;
  std::unique_ptr<CompoundManager> manager_;
  bool subscribed_ = false;
  bool open_ = false;
};

// For the scene manager: engine::MainScenes().Register("Compound", gb::MakeCompoundScene).
std::unique_ptr<engine::Scene> MakeCompoundScene();

}  // namespace gb
