#pragma once
// The screen "Jump": the jump game. It owns the rules' controller while it is open (reachable
// through Inst), builds the stage, count and hint from the "Jump" template, and turns a held
// touch or a held Space into the press the rules time; Escape asks to go home.
#include <memory>

#include "core/SchedulerTimer.h"
#include "games/jump/rules/JumpManager.h"
#include "games/jump/screen/JumpScreenView.h"
#include "persistence/KeyGameStore.h"
#include "shell/GameScene.h"

namespace gb {

class JumpScene final : public GameScene {
 public:
  // Without services the screen talks to the box's own.
  explicit JumpScene(std::unique_ptr<GameServices> services = nullptr);
  ~JumpScene() override;

  static JumpScene* Inst() { return inst_; }

  JumpManager& Manager() { return *manager_; }
  JumpScreenView& View() { return *view_; }

  void OnHomeClick();
  void Restart();

  void Update(double dt) override;
  void OnKeyUp(const engine::KeyEvent& key) override;

 protected:
  void EnterGame() override;
  void ExitGame() override;
  GameHooks Hooks() override;
  void OnGameKey(const engine::KeyEvent& key) override;
  void OnLanguageChanged() override { view_->RefreshTexts(); }

 private:
  engine::Node& BuildScreen();
  void WireInput(engine::Node& screen);

  static inline JumpScene* inst_ = nullptr;

  SchedulerTimer timer_;
  KeyGameStore<JumpNoSave> store_{GameType::Jump};
  std::unique_ptr<JumpScreenView> view_;
  std::unique_ptr<JumpManager> manager_;
};

// For the scene manager: engine::MainScenes().Register("Jump", gb::MakeJumpScene).
std::unique_ptr<engine::Scene> MakeJumpScene();

}  // namespace gb
