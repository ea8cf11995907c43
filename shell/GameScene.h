#pragma once
// The base of every game's screen: the duties each game's scene would otherwise repeat.
//  - the language table is loaded once (a screen opened on its own loads it itself);
//  - the UI root the shared panels are placed under (CreateUiRoot, or a root of the game's own);
//  - while open: the game's hooks for the shared panels (restart, score, coins), the coin and
//    language listeners, the game's start and end reported to the host, its music, and its code
//    under "lastGame" on leaving;
//  - Escape closes the top shared panel, else the game's own top window, else asks to go home;
//  - the focus ring: while a panel is up every ring key is the panel's; on the board Tab (or
//    Shift+Tab) takes the ring onto the game's buttons, and a Tab past the last one gives the keys
//    back to the board;
//  - Pause (a pad's Start) presses the game's pause or settings button;
//  - Ctrl+N starts a new game through the game's restart, asking first when a saved game is kept.
// A game derives from it, builds its tree in its constructor and does the rest in the hooks below.
#include <memory>

#include "core/BusListeners.h"
#include "core/SharedTypes.h"
#include "engine/scene/KeyEvent.h"
#include "engine/scene/Scene.h"
#include "shell/GameCatalogue.h"
#include "shell/GameHooks.h"
#include "shell/GameServices.h"

namespace gb {

class UIRoot;

class GameScene : public engine::Scene {
 public:
  // Without services the scene talks to the box's own (MakeBoxServices).
  GameScene(GameType game, std::unique_ptr<GameServices> services);
  ~GameScene() override;

  GameType Game() const { return game_; }
  const GameEntry& Entry() const { return *entry_; }
  GameServices& Services() { return *services_; }
  bool IsOpen() const { return open_; }

  // The game scene whose tree holds `node` (a UI unit opened by path finds its services this
  // way); null when the node is in no game scene.
  static GameScene* Of(const engine::Node& node);
  // A weak handle to the root of the scene holding `node`. An answer that comes on a later frame
  // (a rewarded advert's) checks through it that the game is still there before reaching its
  // rules, which live as long as that root.
  static engine::NodeHandle RootHandle(engine::Node& node);

  void OnEnter() final;
  void OnExit() final;
  void OnKey(const engine::KeyEvent& key) final;

 protected:
  // A full-canvas UI root under the scene's root, with the four anchors of the UI manager.
  UIRoot& CreateUiRoot();

  // After the hooks and listeners are in place, before the host hears the game started.
  virtual void EnterGame() {}
  // Before the hooks and listeners go.
  virtual void ExitGame() {}
  // What the shared panels may ask of the game while it is open.
  virtual GameHooks Hooks() { return {}; }
  // Closes the game's own top window or panel; false when none is open.
  virtual bool CloseOwnTopWindow() { return false; }
  // Every key but the Escape and the focus ring's keys the base handles.
  virtual void OnGameKey(const engine::KeyEvent&) {}
  // A game whose own keys use Tab (picking a piece); Shift+Tab still reaches the buttons.
  virtual bool GameTakesTab() const { return false; }
  virtual void OnCoinChanged() {}
  virtual void OnLanguageChanged() {}
  // Whether a panel covers the game, so keys must not reach the board.
  virtual bool Covered() const;

  // Listeners attached while the screen is open; a game may add its own.
  BusListeners& Listeners() { return listeners_; }
  // The block puzzle reports its start and end from its own page; every other game at entry.
  void ReportStartAndEndYourself() { reportStartEnd_ = false; }

 private:
  void PlayGameMusic();
  // Ctrl+N: a new game, after the home's question when a saved game would be thrown away.
  void AskNewGame();
  // The screen's pause button, else its settings button; false when it has neither.
  bool PressPauseButton();
  // True when the focus ring took the key.
  bool RingKey(const engine::KeyEvent& key);

  GameType game_;
  const GameEntry* entry_;
  std::unique_ptr<GameServices> services_;
  BusListeners listeners_;
  bool open_ = false;
  bool reportStartEnd_ = true;
};

}  // namespace gb
