// From the game-over greying through rescue, score, revive and settlement.
#include "BlockScreenFixture.h"
#include "games/block/rules/ShapeTray.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "persistence/Purse.h"

namespace gb::block::test {
namespace {

// Free cells no 3 x 3 square fits in, and no full line: the diagonal and its neighbour above.
std::vector<Cell> Scattered() {
  // On the 10 x 10 board this gives 10 + 9 = 19 cells. Each row and column holds at least one of
  // them: row 0 has just (0, 0), column 9 just (9, 9).
  std::vector<Cell> free;
  for (int i = 0; i < kBoardSize; ++i) free.push_back({i, i});
  // Stops one short so that {i, i + 1} stays on the board.
  for (int i = 0; i + 1 < kBoardSize; ++i) free.push_back({i, i + 1});
  return free;
}

// Most tests here start from EnterDeadEnd, which returns on the frame the rescue window opens,
// then fetch each window's controller through Window and tap its buttons.
class GameOverTest : public BlockScreenTest {
 protected:
  // A game whose three 3 x 3 squares fit nowhere: it ends as soon as it is continued.
  void EnterDeadEnd(int score = 250) {
    // 100 - 19 = 81 blocks, so the greying takes about 81 * 0.02 = 1.6 s, well inside the 300
    // frames (5 s) allowed below.
    const TetrisGameData saved = SavedGame(AllCellsBut(Scattered()), {26, 26, 26}, score);
    Enter(true, &saved);
    // The greying turns one block grey every 0.02 s; then the game over opens its first window.
    for (int frame = 0; frame < 300 && UIManager::Inst().OpenWindows().empty(); ++frame) {
      // Small steps let the loop stop as soon as a window shows; a single long step would eat into
      // the rescue's count-down, which the tests expect to start at 5.
      Step(1.0 / 60);
    }
  }
  // Null when no such window is open, so a test can assert on the result before using it.
  template <class T>
  T* Window(const std::string& name) {
    engine::Node* node = OpenWindow(name);
    return node != nullptr ? node->Get<T>() : nullptr;
  }
};

TEST_F(GameOverTest, ANewGameStartsWithFullCountsAndTheLevelOneTarget) {
  Enter();
  EXPECT_EQ(Page()->ShownScore(), 0);
  EXPECT_EQ(Page()->TxtNextLevel->Text(), "Next 100");
  // The three uses of each prop are the baseline for the later tests: 2 after a paid use, still 3
  // after a closed window or a revive.
  for (engine::Label* count : {Page()->TxtUpdate, Page()->TxtRemove, Page()->TxtAdd}) {
    EXPECT_EQ(count->Text(), "x3");
    EXPECT_TRUE(count->GetNode().IsActiveSelf());
  }
}

TEST_F(GameOverTest, SkippingEverythingEndsInTheSettlementWhichPaysTheScoresCoins) {
  EnterDeadEnd(250);
  auto* rescue = Window<RescueWindowCtrl>("RescueWindow");
  ASSERT_NE(rescue, nullptr);
  EXPECT_EQ(rescue->Count(), 5);
  EXPECT_EQ(Cookie::GetString(CookieDefs::CookieScore), "250");
  TapNode(&rescue->BtnSkip->GetNode());
  auto* score = Window<ScoreWindowCtrl>("ScoreWindow");
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->TxtScore->Text(), "250");
  // Nothing is tapped here: the score window gives way to the revive by itself within this time.
  Step(2.8);
  auto* revive = Window<ReviveWindowCtrl>("ReviveWindow");
  ASSERT_NE(revive, nullptr);
  // The key is set once the revive has been offered, and the restart at the end of this test must
  // remove it.
  EXPECT_TRUE(Cookie::HasKey(CookieDefs::CookieRevive));
  TapNode(&revive->BtnSkip->GetNode());
  auto* settle = Window<SettleWindowCtrl>("SettleWindow");
  ASSERT_NE(settle, nullptr);
  EXPECT_FALSE(GameDataManager::ExistData(GameType::Tetris)) << "the settlement ends the game";
  EXPECT_EQ(Cookie::GetString(CookieDefs::CookieHighestScore), "250");
  EXPECT_TRUE(settle->GoRecord1->IsActiveSelf());
  EXPECT_EQ(settle->TxtReceiveCoins->Text(), "2");

  // Read after the settlement opened, so the difference is just what the receive button pays.
  const int before = BoxPurse().Coins();
  TapNode(&settle->BtnReceive->GetNode());
  EXPECT_EQ(BoxPurse().Coins(), before + 2) << "stored before the coins fly";
  EXPECT_TRUE(settle->BtnRestart->GetNode().IsActiveSelf());
  // The purse changes with the tap, but the label needs time to catch up with it.
  Step(0.5);
  EXPECT_EQ(settle->TxtGoldCoin->Text(), std::to_string(before + 2));

  TapNode(&settle->BtnRestart->GetNode());
  Step(0.1);
  EXPECT_FALSE(IsOpen("SettleWindow"));
  EXPECT_EQ(Board().Grid().OccupiedCount(), 0);
  EXPECT_EQ(Page()->ShownScore(), 0);
  EXPECT_FALSE(Cookie::HasKey(CookieDefs::CookieRevive));
}

TEST_F(GameOverTest, TheRescueWindowSkipsByItselfAfterItsCountDown) {
  EnterDeadEnd();
  ASSERT_TRUE(IsOpen("RescueWindow"));
  // At 5.9 s the count already reads 0 and the window is still open; it closes between 5.9 and 6.1
  // s, so the zero is shown too.
  Step(5.9);
  EXPECT_TRUE(IsOpen("RescueWindow"));
  EXPECT_EQ(Window<RescueWindowCtrl>("RescueWindow")->Count(), 0);
  Step(0.2);
  EXPECT_FALSE(IsOpen("RescueWindow"));
  EXPECT_TRUE(IsOpen("ScoreWindow"));
}

TEST_F(GameOverTest, AHammerBoughtWithCoinsInTheRescueMakesRoomAndPlayGoesOn) {
  // Exactly the hammer's price, so the purse must end at 0.
  Cookie::SetString(CookieDefs::GameCoin, "300");
  EnterDeadEnd();
  auto* rescue = Window<RescueWindowCtrl>("RescueWindow");
  ASSERT_NE(rescue, nullptr);
  TapNode(&rescue->BtnRemove->GetNode());
  auto* prop = Window<PropWindowCtrl>("PropWindow");
  ASSERT_NE(prop, nullptr);
  EXPECT_FALSE(prop->Data().IsGame);
  TapNode(&prop->BtnGoldCoin->GetNode());
  EXPECT_EQ(BoxPurse().Coins(), 0);
  EXPECT_EQ(Page()->Counts().RemoveTimes, 2);
  EXPECT_EQ(calls.points, std::vector<std::string>{"Tetris_Coin_Hammer"});
  ASSERT_TRUE(IsOpen("PropUseWindow"));
  EXPECT_EQ(GameItemCtrl::GameCtrl->MapCtrl->ArmedProp(), PropType::Remove);

  // The hit covers x 4..6 and y 1..3. All nine cells were occupied, since the nearest free ones
  // are (2, 3), (3, 3) and (4, 4).
  Tap(DesignOfWorld({5, 2}));  // an occupied cell: the 3 x 3 around it goes
  EXPECT_FALSE(IsOpen("PropUseWindow"));
  for (int x = 4; x <= 6; ++x)
    for (int y = 1; y <= 3; ++y) EXPECT_FALSE(Board().IsEmployMap({x, y}));
  // The test runs again: every square fits now and loses its bomb.
  for (int id : Waiting()) EXPECT_FALSE(Tray().IsMarked(id));
  // The tray drops its marks at once; the bombs on the drawn shapes are checked after a second.
  Step(1.0);
  for (int id : Waiting()) EXPECT_FALSE(Shape(id)->HasBomb());
  EXPECT_FALSE(IsOpen("ScoreWindow"));
}

TEST_F(GameOverTest, ClosingAPropWindowOfTheRescueReopensTheRescue) {
  EnterDeadEnd();
  TapNode(&Window<RescueWindowCtrl>("RescueWindow")->BtnUpdate->GetNode());
  auto* prop = Window<PropWindowCtrl>("PropWindow");
  ASSERT_NE(prop, nullptr);
  TapNode(&prop->BtnClose->GetNode());
  // Looked up anew, because the first rescue window gave way to the prop window.
  auto* again = Window<RescueWindowCtrl>("RescueWindow");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Data().UpdateTimes, 3);
  EXPECT_EQ(again->Count(), 5) << "a fresh count-down";
}

TEST_F(GameOverTest, TheReviveAfterAnAdvertGivesThreeSquaresOnceAGame) {
  EnterDeadEnd();
  TapNode(&Window<RescueWindowCtrl>("RescueWindow")->BtnSkip->GetNode());
  Step(2.8);
  auto* revive = Window<ReviveWindowCtrl>("ReviveWindow");
  ASSERT_NE(revive, nullptr);
  TapNode(&revive->BtnFree->GetNode());
  ASSERT_EQ(calls.rewardAds, std::vector<AdType>{AdType::Revive});
  // The tap only requests the advert; running the held callback delivers the reward.
  calls.pendingReward();
  Step(0.1);
  EXPECT_FALSE(IsOpen("ReviveWindow"));
  ASSERT_EQ(Waiting().size(), 3u);
  for (int id : Waiting()) EXPECT_EQ(Tray().FindShape(id)->data.LstShapeBlock.size(), 1u);
  EXPECT_EQ(Page()->Counts().UpdateTimes, 3) << "the revive is free";
  for (int id : Waiting()) EXPECT_FALSE(Shape(id)->GetNode().Children().front()->Grey());
}

TEST_F(GameOverTest, AMarkedShapeOffersTheBombWhichMakesItASingleSquare) {
  Cookie::SetString(CookieDefs::GameCoin, "150");
  // A full-looking board with one free 2 x 2 corner: the square fits, the 3 x 3s do not.
  std::vector<Cell> free = Scattered();
  // (0, 2) joins (0, 1), (1, 1) and (1, 2) into a free 2 x 2, while every 3 x 3 area still holds a
  // block.
  free.push_back({0, 2});
  free.push_back({1, 3});
  // The shape in the middle of the list fits, which keeps the game from ending; the two that do
  // not fit are marked instead.
  const TetrisGameData saved = SavedGame(AllCellsBut(free), {26, 0, 26});
  Enter(true, &saved);
  const int marked = Waiting().at(0);
  ASSERT_TRUE(Tray().IsMarked(marked));
  ASSERT_TRUE(Shape(marked)->HasBomb());
  // On a marked shape a tap opens the bomb window.
  TapNode(&Shape(marked)->GetNode());
  auto* bomb = Window<BombWindowCtrl>("BombWindow");
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->ShapeId(), marked);
  TapNode(&bomb->BtnGoldCoin->GetNode());
  EXPECT_EQ(BoxPurse().Coins(), 0);
  EXPECT_FALSE(IsOpen("BombWindow"));
  Step(0.05);
  // The shape keeps its id through the change, so it is fetched again by that id rather than
  // through an old pointer.
  ASSERT_NE(Shape(marked), nullptr);
  EXPECT_EQ(Shape(marked)->Data().LstShapeBlock.size(), 1u);
  // The first saved shape waits in the middle slot, and the single square must stay there.
  EXPECT_EQ(Shape(marked)->GetNode().Position().x, kTraySlotX[1]);
}

}  // namespace
}  // namespace gb::block::test
