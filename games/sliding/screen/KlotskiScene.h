#pragma once
// The screen "Klotski": the sliding-tile puzzle. It owns the rules' controller while open (its
// static Inst), builds the board and labels from the "Klotski" template, hands tile touches,
// keys, buttons and frame ticks to the rules, and keeps the frame loop asleep on an idle board:
// a running clock wakes it once per second of play, when its text changes.
#include <memory>
#include <optional>

#include "core/Random.h"
#include "core/SchedulerTimer.h"
#include "games/sliding/rules/KlotskiManager.h"
#include "games/sliding/screen/CookieKlotskiStore.h"
#include "games/sliding/screen/KlotskiScreenView.h"
#include "shell/GameScene.h"
#include "shell/ShellPanel.h"

namespace gb::klotski {

class KlotskiScene final : public GameScene {
 public:
  // Without services the screen talks to the box's own; without an Rng, the process-wide one.
  explicit KlotskiScene(std::unique_ptr<GameServices> services = nullptr, Rng* rng = nullptr);
  ~KlotskiScene() override;

  static KlotskiScene* Inst() { return inst_; }

  KlotskiManager& Manager() { return *manager_; }
  KlotskiScreenView& View() { return *view_; }

  void Update(double dt) override;

 protected:
  void EnterGame() override;
  void ExitGame() override;
  GameHooks Hooks() override;
  bool CloseOwnTopWindow() override;
  void OnGameKey(const engine::KeyEvent& key) override;
  void OnLanguageChanged() override;
  // Keys reach the game under its own panels (they answer some keys); the box's panels cover it.
  bool Covered() const override { return ShellPanel::OpenCount() > 0; }

 private:
  engine::Node& BuildScreen();
  void WireButtons(engine::Node& screen);
  void WakeAtNextSecond();
  void ShowButtonsLive();

  static inline KlotskiScene* inst_ = nullptr;

  engine::Node* screen_ = nullptr;  // the "Klotski" template's root
  SchedulerTimer timer_;
  SchedulerTimer wake_;  // the clock's once-a-second wake-up, apart from the rules' waits
  ITimer::Handle wakeHandle_ = 0;
  std::optional<bool> buttonsLive_;
  CookieKlotskiStore store_;
  std::unique_ptr<KlotskiScreenView> view_;
  std::unique_ptr<KlotskiManager> manager_;
};

// For the scene manager: engine::MainScenes().Register("Klotski", gb::klotski::MakeKlotskiScene).
std::unique_ptr<engine::Scene> MakeKlotskiScene();

}  // namespace gb::klotski
