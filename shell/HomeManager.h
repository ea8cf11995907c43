#pragma once
// The game box's home ("Home"): the first screen and the one every game returns to. It starts the
// shared services, shows the purse and the registered games on a paged list, asks whether to
// continue a saved game, and holds the music and sound switches.
#include <functional>
#include <string>
#include <string_view>

#include "core/SharedTypes.h"
#include "engine/scene/Scene.h"
#include "shell/HomeView.h"

namespace gb {

class HomeManager final : public engine::Scene {
 public:
  HomeManager();
  ~HomeManager() override;
  // The home while it is the current screen, else null.
  static HomeManager* Inst() { return inst; }
  // The screen that opens each game.
  static std::string_view SceneOf(GameType type);

  void OnEnter() override;
  void OnExit() override;
  void OnKey(const engine::KeyEvent& key) override;
  void Update(double dt) override;

  void UpdateView();
  void UpdateCoin();
  void CheckLanguage();
  void OnSetClick();
  void OnToggleMusic(bool isOn);
  void OnToggleSound(bool isOn);
  void OnBtnLanguage() {}
  void onTetrisClick(int ms = 0);
  void OnNumberClick();
  void OnPopStarClick();
  void OnCompoundClick();
  void OnKlotskiClick();
  void OnJumpClick();
  void OnSoonClick();
  // The continue-or-restart question: action1 continues, action2 restarts.
  void OpenTipBox(std::function<void()> action1, std::function<void()> action2);
  void OnShopClick();

  const HomeView& View() const { return view_; }
  // Which of the two layouts fits a screen of that size: 0 for tall screens, 1 for squat ones.
  static int LayoutFor(engine::Vec2 screenSize);
  // The marker index "lastGame" names, or -1 when it names none.
  static int MarkerFromLastGame(const std::string& lastGame, int markerCount);

 private:
  void StartUp();
  void WireView();
  void Shown();
  void ShowLayout();
  void ShowLastGame();
  void ShowPage(int page);
  // What a card does: opens the game of `type`, asking first about a saved game where its row
  // says so; a game whose screen is not in this build answers with the coming-soon tip.
  void OpenGame(GameType type);
  void StartGame(GameType type);
  // The strip slides the cards of the page on screen in or out (then opens `scene`).
  void SlideCards(bool in, std::string scene = {});
  // By keys: -1 the page before, +1 the next.
  void TurnPage(int by);
  void KeepManagersAlive();
  void ShowSwitches();
  std::size_t openPanels_ = 0;
  engine::Vec2 shownScreen_{};

  HomeView view_;
  bool starting_ = false;
  bool focusAfterTurn_ = false;  // a page turned by keys: the ring comes back once it has slid
  GameType askingAbout_ = GameType::None;  // the game of the open continue-or-restart question
  static inline HomeManager* inst = nullptr;
};

}  // namespace gb
