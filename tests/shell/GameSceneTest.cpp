// The duties every game's scene gets from the base: hooks, listeners, start and end, "lastGame",
// and the Escape chain (shared panel, the game's own window, the back-home question).
#include <gtest/gtest.h>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/SceneManager.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "persistence/Purse.h"
#include "shell/BackHome.h"
#include "shell/GameScene.h"
#include "shell/ShellPanel.h"
#include "tests/support/PurseTable.h"
#include "tests/support/ScreenFixture.h"

namespace gb::test {
namespace {

class ProbeScene final : public GameScene {
 public:
  ProbeScene(std::unique_ptr<GameServices> services, GameType game)
      : GameScene(game, std::move(services)) {
    // Two buttons of the game's own: its settings and its rank.
    for (auto [name, x] : {std::pair{"BtnSet", -200.0f}, std::pair{"BtnRank", 200.0f}}) {
      engine::Node& b = *Root().CreateChild(name);
      b.SetPosition({x, 560});
      b.SetSize({100, 100});
      b.Add<engine::Button>([this, name = std::string(name)] { pressed.push_back(name); });
    }
    CreateUiRoot();
  }

  std::vector<std::string> pressed;
  int restarts = 0;
  int coinEvents = 0, languageEvents = 0, ownWindows = 0, keys = 0, entered = 0, exited = 0;

 protected:
  void EnterGame() override { ++entered; }
  void ExitGame() override { ++exited; }
  GameHooks Hooks() override {
    GameHooks hooks;
    hooks.currentScore = [] { return 42; };
    hooks.restart = [this] { ++restarts; };
    return hooks;
  }
  bool CloseOwnTopWindow() override {
    if (ownWindows == 0) return false;
    --ownWindows;
    return true;
  }
  void OnGameKey(const engine::KeyEvent&) override { ++keys; }
  void OnCoinChanged() override { ++coinEvents; }
  void OnLanguageChanged() override { ++languageEvents; }
};

class GameSceneTest : public ScreenFixture {
 protected:
  ProbeScene& OpenProbe(GameType game = GameType::Compound) {
    Open("Probe", [this, game] { return std::make_unique<ProbeScene>(Services(game), game); });
    return Current<ProbeScene>();
  }
};

TEST_F(GameSceneTest, WhileOpenTheGamesHooksAndListenersAreInPlace) {
  ProbeScene& scene = OpenProbe();
  EXPECT_EQ(scene.entered, 1);
  EXPECT_EQ(services.Count("gameStart"), 1);
  ASSERT_TRUE(GameHooks::Of(GameType::Compound).currentScore);
  EXPECT_EQ(GameHooks::Of(GameType::Compound).currentScore(), 42);
  EventManager::Inst().DispatchEvent(EventDefs::EventUpdateCoin);
  EventManager::Inst().DispatchEvent(EventDefs::EventUpdateLanguage);
  EXPECT_EQ(scene.coinEvents, 1);
  EXPECT_EQ(scene.languageEvents, 1);
  EXPECT_EQ(GameScene::Of(scene.Root()), &scene);

  Leave();
  EXPECT_EQ(services.Count("gameEnd"), 1);
  // The hook and the listener must both go when the scene is left, or the game's entry would keep
  // answering 42 for a scene that is closed.
  EXPECT_FALSE(GameHooks::Of(GameType::Compound).currentScore);
  EXPECT_EQ(Cookie::GetString(CookieDefs::lastGame), "3");
  EXPECT_FALSE(EventManager::Inst().HasEvent(EventDefs::EventUpdateCoin));
}

TEST_F(GameSceneTest, AGameWithoutALastGameCodeLeavesTheMarkerAlone) {
  // A value is stored first so that writing Jump's empty code over it would show.
  Cookie::SetString(CookieDefs::lastGame, "1");
  OpenProbe(GameType::Jump);
  Leave();
  EXPECT_EQ(Cookie::GetString(CookieDefs::lastGame), "1");
}

TEST_F(GameSceneTest, EscapeClosesTheSharedPanelThenTheGamesWindowThenAsksToGoHome) {
  ProbeScene& scene = OpenProbe();
  ASSERT_NE(BackHome::Open(GameType::Compound), nullptr);  // a shared panel
  scene.ownWindows = 1;
  Frames(0.1);
  ASSERT_EQ(ShellPanel::OpenCount(), 1u);

  Key("Escape");
  Frames(0.1);
  EXPECT_EQ(ShellPanel::OpenCount(), 0u);
  EXPECT_EQ(services.Count("home"), 0);

  Key("Escape");  // the game's own window
  EXPECT_EQ(services.Count("home"), 0);

  Key("Escape");  // nothing left: the back-home question
  EXPECT_EQ(services.Count("home"), 1);
}

TEST_F(GameSceneTest, TabTakesTheKeysToTheGamesButtonsAndPastTheLastBackToTheBoard) {
  ProbeScene& scene = OpenProbe();
  engine::FocusRing& ring = engine::MainScenes().Focus();
  Key("Tab");
  ASSERT_NE(ring.Focused(), nullptr);
  EXPECT_EQ(ring.Focused()->Name(), "BtnSet");
  Key("Right");  // the ring's now, not the board's
  EXPECT_EQ(ring.Focused()->Name(), "BtnRank");
  EXPECT_EQ(scene.keys, 0);
  Key("Return");
  EXPECT_EQ(scene.pressed, std::vector<std::string>{"BtnRank"});
  Key("Tab");  // past the last button: the board has the keys again
  EXPECT_FALSE(ring.Shown());
  Key("Right");
  EXPECT_EQ(scene.keys, 1);
  Key("Pause");  // a pad's Start presses the game's settings button
  EXPECT_EQ(scene.pressed, (std::vector<std::string>{"BtnRank", "BtnSet"}));
}

struct SavedRun {
  int score = 0;
  nlohmann::json ToJson() const { return {{"score", score}}; }
  static std::optional<SavedRun> FromJson(const nlohmann::json& j) {
    return SavedRun{j.value("score", 0)};
  }
};

TEST_F(GameSceneTest, CtrlNStartsANewGameAskingFirstWhenASavedGameWouldBeLost) {
  ProbeScene& scene = OpenProbe();
  Key("Ctrl+N");
  EXPECT_EQ(scene.restarts, 1) << "nothing saved: a new game at once";
  ASSERT_TRUE(GameDataManager::SaveData(GameType::Compound, SavedRun{120}));
  Key("Ctrl+N");
  Frames(0.3);
  ASSERT_NE(ShellPanel::Top(), nullptr) << "the home's question first";
  Key("Return");  // the safe answer: continue
  Frames(0.3);
  EXPECT_EQ(ShellPanel::Top(), nullptr);
  EXPECT_EQ(scene.restarts, 1);
  Key("Ctrl+N");
  Frames(0.3);
  Key("Left");  // to the restart beside it
  Key("Return");
  Frames(0.3);
  EXPECT_EQ(scene.restarts, 2);
}

TEST_F(GameSceneTest, KeysDoNotReachTheGameUnderASharedPanel) {
  ProbeScene& scene = OpenProbe();
  // The first press proves that keys arrive when nothing covers the game, which gives the
  // unchanged count below its meaning.
  Key("Left");
  EXPECT_EQ(scene.keys, 1);
  BackHome::Open(GameType::Compound);
  Frames(0.1);
  Key("Left");
  EXPECT_EQ(scene.keys, 1);
}

// The sliding tiles and the jump game take and pay no coins of their own: whatever reaches them
// (the shared panels, the shop) is their services' purse, the box's, by the same rule as the
// other four games' tests show. A change is heard once by the open game.
TEST_F(GameSceneTest, GamesWithoutCoinsOfTheirOwnReachThePurseThroughTheirServices) {
  for (GameType game : {GameType::Klotski, GameType::Jump}) {
    std::unique_ptr<GameServices> box = MakeBoxServices(game);
    Purse& purse = box->CoinPurse();
    EXPECT_EQ(&purse, &BoxPurse());
    RunPurseTable(GameTypeName(game).data(), 300, 25,
                  {[](const std::string& text) { Cookie::SetString(CookieDefs::GameCoin, text); },
                   [&] { return purse.Spend(300); }, [&] { purse.Add(25); },
                   [] { return Cookie::GetString(CookieDefs::GameCoin); }});
  }
  ProbeScene& scene = OpenProbe(GameType::Klotski);
  scene.Services().CoinPurse().Add(1);
  EXPECT_EQ(scene.coinEvents, 1);
}

}  // namespace
}  // namespace gb::test
