// The screen "Klotski" in the process: the guide overlay and its three touches, tiles sliding in
// 0.1 s, the size and success panels, keys, the buttons and their refusals, continuing a saved
// game, and a board that leaves the frame loop asleep.
#include <gtest/gtest.h>

#include "engine/scene/Button.h"
#include "engine/scene/Redraw.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"
#include "games/sliding/rules/KlotskiDefs.h"
#include "games/sliding/screen/KlotskiScene.h"
#include "persistence/Cookie.h"
#include "persistence/GameDataManager.h"
#include "shell/GameHooks.h"
#include "tests/support/ScreenFixture.h"

namespace gb::test {
namespace {

using klotski::KlotskiScene;

class KlotskiScreenTest : public ScreenFixture {
 protected:
  // The scene manager frees a scene it left only at its next frame; without one the screen
  // would outlive the test and be destroyed at exit, after the statics it unregisters from.
  void TearDown() override {
    engine::MainScenes().Unload();
    engine::MainScenes().Update(0);
    ScreenFixture::TearDown();
  }
  void OpenGame(bool continueSaved = false) {
    Open(
        "Klotski",
        [this] { return std::make_unique<KlotskiScene>(Services(GameType::Klotski), &rng); },
        continueSaved);
  }
  KlotskiScene& Scene() const { return Current<KlotskiScene>(); }
  KlotskiManager& Manager() const { return Scene().Manager(); }
  engine::Node* Tile(int point) const {
    return Node("Klotski/Board/Tiles/Tile" + std::to_string(point));
  }
  void TouchTile(int point) {
    engine::Node* tile = Tile(point);
    ASSERT_NE(tile, nullptr);
    const engine::Vec2 at = tile->LocalToDesign({0, 0});
    Press(at);
    Release(at);
  }
  engine::Node* Pop(std::string_view name) const {
    return SceneRoot().Find("Klotski/PopLayer/" + std::string(name));
  }
  static void AfterGuide() { Cookie::SetString("KlotskiGuide", "1"); }
  static void SaveBoard(std::vector<std::int32_t> cells, int n, double seconds) {
    KlotskiGameData data;
    data.MapInfo = std::move(cells);
    data.MapSize = n;
    data.TotalTime = seconds;
    ASSERT_TRUE(GameDataManager::SaveData(GameType::Klotski, data));
  }
};

TEST_F(KlotskiScreenTest, TheGuideLeadsThroughThreeTouchesToTheSuccessPanel) {
  OpenGame();
  engine::Node* overlay = Node("Klotski/Board/Guide/KlotskiGuide");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(Text("Klotski/Board/Guide/KlotskiGuide/Tip/TipText"),
            "Tap a tile next to the gap to slide it in");
  EXPECT_EQ(overlay->Find("TransRect")->Position(), (engine::Vec2{168, 252}));
  EXPECT_FALSE(Node("Klotski/BtnStart")->IsActiveSelf());
  EXPECT_FALSE(Node("Klotski/Top/BtnHome")->Get<engine::Button>()->Interactable())
      << "buttons that do nothing in the guide look it";
  TouchTile(8);  // beside the hole, but not the guide's tile
  Frames(0.2);
  EXPECT_EQ(Manager().Moves(), 0);
  Key("Escape");  // refused as the home button is
  Frames(0.2);
  EXPECT_EQ(services.Count("home"), 0);
  for (int point : {4, 11, 15}) {
    TouchTile(point);
    Frames(0.2);
  }
  EXPECT_TRUE(Manager().Board().IsSolved());
  EXPECT_NE(Pop("SuccessEffect"), nullptr);
  Frames(2.0);
  EXPECT_EQ(Pop("SuccessEffect"), nullptr);
  ASSERT_NE(Pop("KlotskiSuccessPanel"), nullptr);
  EXPECT_EQ(Text("Klotski/PopLayer/KlotskiSuccessPanel/Panel/ModeTxt"), "4x4");
  EXPECT_FALSE(Pop("KlotskiSuccessPanel")->Find("Panel/NewImage")->IsActiveSelf());
  EXPECT_EQ(Cookie::GetString("KlotskiGuide"), "1");
  EXPECT_EQ(Cookie::GetString("KlotskiTime4"), "0");
  // The guide's time is no best: the panel says there is none, as the size panel then does.
  EXPECT_EQ(Text("Klotski/PopLayer/KlotskiSuccessPanel/Panel/BestTxt"), "--:--");
  EXPECT_TRUE(Node("Klotski/Top/BtnHome")->Get<engine::Button>()->Interactable());
}

TEST_F(KlotskiScreenTest, ATileSlidesOneCellInATenthOfASecond) {
  AfterGuide();
  SaveBoard({1, 2, 3, 4, 5, 6, 7, -1, 8}, 3, 5);
  OpenGame(true);
  const engine::Vec2 from = Tile(8)->Position();
  const engine::Vec2 to = KlotskiDefs::CellPosition(3, 1, 2);
  TouchTile(8);
  Frames(0.05);
  EXPECT_LT(Tile(8)->Position().x, from.x);  // on its way left
  EXPECT_GT(Tile(8)->Position().x, to.x);
  Frames(0.07);
  EXPECT_EQ(Tile(8)->Position(), to);
  EXPECT_EQ(Text("Klotski/MovesCard/MovesText"), "1");
}

TEST_F(KlotskiScreenTest, SizePanelMarksTheSizeShowsBestTimesAndStartsABoard) {
  AfterGuide();
  Cookie::SetString("KlotskiTime5", "83.25");
  OpenGame();
  engine::Node* panel = Pop("KlotskiSelectPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Find("Panel/BtnSprite")->Position(), panel->Find("Panel/Btn4")->Position());
  EXPECT_EQ(Text("Klotski/PopLayer/KlotskiSelectPanel/Panel/Btn5/Best"), "01:23");
  EXPECT_EQ(Text("Klotski/PopLayer/KlotskiSelectPanel/Panel/Btn3/Best"), "--:--");
  Click("Klotski/PopLayer/KlotskiSelectPanel/Panel/Btn5");
  Frames(0.1);
  EXPECT_EQ(Pop("KlotskiSelectPanel"), nullptr);
  EXPECT_EQ(Text("Klotski/Top/BtnSize/Title"), "5x5");
  EXPECT_EQ(Node("Klotski/Board/Tiles")->ChildCount(), 24u);
  EXPECT_EQ(Cookie::GetString("KlotskiLevel"), "5");
  ASSERT_TRUE(Node("Klotski/BtnStart")->IsActiveSelf());
  Click("Klotski/BtnStart");
  EXPECT_FALSE(Node("Klotski/BtnStart")->IsActiveSelf());
  EXPECT_FALSE(Manager().Board().IsSolved());
  EXPECT_NE(Pop("StartEffect"), nullptr);
}

TEST_F(KlotskiScreenTest, KeysSlideTilesAndEscapeClosesThePanels) {
  AfterGuide();
  SaveBoard({1, 2, 3, 4, -1, 5, 6, 7, 8}, 3, 0);
  OpenGame(true);
  Key("Left");  // the tile right of the hole goes left
  Frames(0.15);
  EXPECT_EQ(Manager().Board().At(1, 1), 5);
  Key("w");
  Frames(0.15);
  EXPECT_EQ(Manager().Board().At(2, 1), 8);
  Click("Klotski/Top/BtnSize");
  ASSERT_NE(Pop("KlotskiSelectPanel"), nullptr);
  Key("Down");  // the panel covers the board
  Frames(0.15);
  EXPECT_EQ(Manager().Board().At(2, 1), 8);
  Key("Escape");
  Frames(0.05);
  EXPECT_EQ(Pop("KlotskiSelectPanel"), nullptr);
  EXPECT_FALSE(Manager().IsPaused());
  Key("Escape");
  EXPECT_EQ(services.Count("home"), 1) << "nothing of the game's own open: the back-home panel";
}

TEST_F(KlotskiScreenTest, PanelsAnswerKeysSoTheWholeGamePlaysFromTheKeyboard) {
  AfterGuide();
  SaveBoard({1, 2, 3, 4, 5, 6, 7, -1, 8}, 3, 0);
  OpenGame(true);
  Key("Left");  // 8, right of the hole, goes left: solved
  Frames(2.3);
  ASSERT_NE(Pop("KlotskiSuccessPanel"), nullptr);
  Key("Left");    // the panel covers the board: the arrows move the focus over its buttons
  Key("Up");      // back up to restart, the panel's first choice
  Key("Return");  // restart: a new shuffled board
  Frames(0.05);
  EXPECT_EQ(Pop("KlotskiSuccessPanel"), nullptr);
  EXPECT_EQ(Manager().GetGameState(), GameState::Playing);
  Click("Klotski/Top/BtnSize");
  Key("9");  // no such size
  EXPECT_NE(Pop("KlotskiSelectPanel"), nullptr);
  Key("6");
  Frames(0.05);
  EXPECT_EQ(Pop("KlotskiSelectPanel"), nullptr);
  EXPECT_EQ(Manager().GetMapSize(), 6);
  Key("Space");
  EXPECT_EQ(Manager().GetGameState(), GameState::Playing);
}

TEST_F(KlotskiScreenTest, ButtonsAskTheBoxAndLeavingRemembersTheGame) {
  AfterGuide();
  OpenGame();
  Key("Escape");  // the size panel closes onto the ordered board
  Click("Klotski/Top/BtnHome");
  Click("Klotski/Top/BtnRank");
  Click("Klotski/Top/BtnSet");
  EXPECT_EQ(services.Count("home"), 1);
  EXPECT_EQ(services.Count("rank"), 1);
  EXPECT_EQ(services.Count("settings"), 1);
  EXPECT_EQ(services.Count("gameStart"), 1);
  // The shared settings panel's restart reaches the game through its hook.
  ASSERT_TRUE(GameHooks::Of(GameType::Klotski).restart);
  GameHooks::Of(GameType::Klotski).restart();
  EXPECT_EQ(Manager().GetGameState(), GameState::Start) << "the ordered board waits for start";
  Click("Klotski/BtnStart");
  GameHooks::Of(GameType::Klotski).restart();
  EXPECT_EQ(Manager().GetGameState(), GameState::Playing);
  Leave();
  EXPECT_EQ(Cookie::GetString("lastGame"), "4");
  EXPECT_EQ(services.Count("gameEnd"), 1);
}

TEST_F(KlotskiScreenTest, ContinueRestoresTheSavedBoardAndClock) {
  AfterGuide();
  SaveBoard({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -1, 15}, 4, 3725.5);
  OpenGame(true);
  EXPECT_EQ(Pop("KlotskiSelectPanel"), nullptr);
  EXPECT_EQ(Text("Klotski/TimeCard/TimeText"), "01:02:05");
  EXPECT_EQ(Text("Klotski/Top/BtnSize/Title"), "4x4");
  EXPECT_EQ(Tile(15)->Position(), KlotskiDefs::CellPosition(4, 3, 3));
  EXPECT_FALSE(Node("Klotski/BtnStart")->IsActiveSelf());
}

// An idle board schedules nothing and animates nothing, so the frame loop sleeps; a running
// clock keeps one wake-up pending and redraws only when its text changes.
TEST_F(KlotskiScreenTest, IdleBoardSleepsAndTheClockRedrawsOncePerSecond) {
  AfterGuide();
  OpenGame();
  Key("Escape");
  Frames(1.0);
  EXPECT_FALSE(engine::MainTweens().HasActive());
  EXPECT_FALSE(engine::MainScheduler().HasPending());
  Click("Klotski/BtnStart");
  Frames(2.2);  // the start effect is over
  EXPECT_FALSE(engine::MainTweens().HasActive());
  const auto wake = engine::MainScheduler().NextDueIn();
  ASSERT_TRUE(wake.has_value());
  EXPECT_LE(*wake, 1.0);
  Frames(0.7 - Manager().GetTotalTime() + static_cast<int>(Manager().GetTotalTime()));
  engine::ConsumeRedraw();
  const auto marks = engine::RedrawCount();
  Frames(0.2);  // inside one second of the clock
  EXPECT_EQ(engine::RedrawCount(), marks);
  Frames(0.2);
  EXPECT_GT(engine::RedrawCount(), marks);
}

}  // namespace
}  // namespace gb::test
