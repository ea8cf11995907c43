// Drops that score, level up and crowd the board; leaving and continuing.
#include "BlockScreenFixture.h"
#include "core/EventDefs.h"
#include "engine/scene/SceneManager.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/rules/Config.h"
#include "games/block/rules/ShapeTray.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "persistence/Purse.h"

namespace gb::block::test {
namespace {

using PlayTest = BlockScreenTest;

// Row 0 and column 0 full but for the corner: one square there completes two lines.
std::vector<Cell> CornerCross() {
  std::vector<Cell> cells;
  for (int i = 1; i < kBoardSize; ++i) {
    cells.push_back({i, 0});
    cells.push_back({0, i});
  }
  return cells;
}

TEST_F(PlayTest, TwoLinesScoreTheBonusShowThePointsAndRewardTheNewLevel) {
  TetrisGameData saved = SavedGame(CornerCross(), {0, 0, 0}, 95);
  saved.CurLevel = 1;
  Enter(true, &saved);
  ASSERT_EQ(Page()->ShownScore(), 95);
  const int coins = BoxPurse().Coins();
  DragShape(Waiting().at(0), {0, 0}, 0.05);
  EXPECT_EQ(Page()->ShownScore(), 95 + 1 + 30);
  engine::Node* points = GamePageCtrl::promptCtrl->goScore.Get();
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->Get<engine::Label>()->Text(), "+31");
  EXPECT_EQ(Page()->NowLevel, 2);
  EXPECT_EQ(Page()->TxtNextLevel->Text(), "Next 210");

  Step(0.5);  // the wave is over and the blocks burst
  EXPECT_EQ(Board().Grid().OccupiedCount(), 0);
  Step(1.6);
  EXPECT_EQ(BoxPurse().Coins(), coins + 2) << "level 2 pays two coins, stored at once";
  Step(1.5);
  EXPECT_EQ(Page()->TxtGoldCoin->Text(), std::to_string(coins + 2));
  engine::Node* banner = GamePageCtrl::promptCtrl->goLevel.Get();
  ASSERT_NE(banner, nullptr);
  EXPECT_NE(banner->Find("Level/TxtLevel")->Get<engine::Label>()->Text().find('2'),
            std::string::npos);
  Step(1.5);
  // Cleared blocks leave the board's view once their burst is over.
  EXPECT_EQ(GameItemCtrl::GameCtrl->BlockAt({1, 0}), nullptr);
}

std::vector<int>& Announced() {
  static std::vector<int> levels;
  return levels;
}
void OnLevelAnnounced(int level, double /*target*/) {
  Announced().push_back(level);
}

// Level-ups close together: the second award waits for the first, both are paid and announced;
// an award cut short by a restart is still paid.
TEST_F(PlayTest, EveryLevelAwardIsPaidEvenWhenTheyComeCloseTogether) {
  const TetrisGameData saved = SavedGame({{0, 9}}, {0, 0, 0}, 150);
  Enter(true, &saved);
  Step(3.0);
  Announced().clear();
  EventManager::Inst().AddEvent(BlockEventDefs::EventUpdateLevel, &OnLevelAnnounced);
  const int coins = BoxPurse().Coins();
  Page()->ShowLevelAward(2, 210);
  Step(1.2);
  Page()->ShowLevelAward(3, 350);
  Step(1.0);
  EXPECT_EQ(BoxPurse().Coins(), coins + 2);
  Step(4.0);
  EXPECT_EQ(BoxPurse().Coins(), coins + 4);
  EXPECT_EQ(Announced(), (std::vector<int>{2, 3}));
  EXPECT_EQ(Page()->TxtGoldCoin->Text(), std::to_string(coins + 4));

  Page()->ShowLevelAward(4, 510);
  Step(0.6);
  EventManager::Inst().DispatchEvent(EventDefs::EventRestartGame);
  Step(3.0);
  EXPECT_EQ(BoxPurse().Coins(), coins + 6);
  EventManager::Inst().RemoveEvent(BlockEventDefs::EventUpdateLevel, &OnLevelAnnounced);
}

TEST_F(PlayTest, BlocksLookWorriedOnACrowdedBoardAndCheerUpWhenItClears) {
  // 29 empty cells after the next drop: every placed block shows the worried face.
  std::vector<Cell> free;
  for (int i = 0; i < kBoardSize; ++i) free.push_back({i, i});
  for (int i = 0; i + 1 < kBoardSize; ++i) free.push_back({i, i + 1});
  for (int y = 5; y < kBoardSize; ++y) free.push_back({0, y});
  for (int y = 0; y < 6; ++y) free.push_back({9, y});
  ASSERT_EQ(free.size(), 30u);
  const TetrisGameData saved = SavedGame(AllCellsBut(free), {0, 0, 0});
  Enter(true, &saved);
  DragShape(Waiting().at(0), {0, 9}, 0.2);
  ShapeBlockItemCtrl* dropped = GameItemCtrl::GameCtrl->BlockAt({0, 9});
  ShapeBlockItemCtrl* restored = GameItemCtrl::GameCtrl->BlockAt({5, 3});
  ASSERT_NE(dropped, nullptr);
  ASSERT_NE(restored, nullptr);
  for (ShapeBlockItemCtrl* b : {dropped, restored}) {
    EXPECT_TRUE(b->IsLastEmoji());
    EXPECT_TRUE(b->ShownFace().ends_with("_5")) << b->ShownFace();
  }
  EXPECT_EQ(calls.musicSwitches.back(), 29);
  // With room again the faces go back to their routine.
  EventManager::Inst().DispatchEvent(BlockEventDefs::EventUpdateShapeEmoji,
                                     Config::DangerCount + 1);
  EXPECT_FALSE(dropped->IsLastEmoji());
  EXPECT_TRUE(dropped->HasFaceRoutine());
}

TEST_F(PlayTest, LeavingWritesTheLastGameAndContinuingRestoresBoardTrayAndCounts) {
  const TetrisGameData saved = SavedGame({{3, 3}, {7, 1}}, {2, 21, 26}, 40);
  Enter(true, &saved);
  const int bar = Waiting().at(0);  // the 2 x 1 bar
  DragShape(bar, {5, 8}, 0.1);
  const TetrisGameData now = Board().MakeSaveData();
  ASSERT_EQ(now.MapData.size(), 4u);
  ASSERT_EQ(now.PlaceData.size(), 2u);
  ASSERT_EQ(now.CurScore, 42);
  Leave();
  EXPECT_EQ(Cookie::GetString(CookieDefs::lastGame), "1");
  EXPECT_GE(calls.Count("gameEnd"), 1);

  // The home starts the block puzzle without a question: the screen continues the saved game.
  engine::MainScenes().Load("Startup");
  Step(0.1);
  EXPECT_FALSE(GameDataManager::isLoadData()) << "the page clears the flag once restored";
  EXPECT_EQ(Page()->ShownScore(), 42);
  const TetrisGameData again = Board().MakeSaveData();
  EXPECT_EQ(again.MapData, now.MapData);
  ASSERT_EQ(again.PlaceData.size(), 2u);
  for (std::size_t i = 0; i < again.PlaceData.size(); ++i) {
    EXPECT_EQ(again.PlaceData[i].LstShapeBlock.size(), now.PlaceData[i].LstShapeBlock.size());
  }
  for (const ShapeBlockData& b : again.MapData) {
    EXPECT_NE(GameItemCtrl::GameCtrl->BlockAt({b.X, b.Y}), nullptr) << b.X << "," << b.Y;
  }
}

TEST_F(PlayTest, ARestartLeftBeforeItsFirstDropDoesNotBringTheOldGameBack) {
  const TetrisGameData saved = SavedGame({{3, 3}, {7, 1}}, {2, 21, 26}, 40);
  Enter(true, &saved);
  DragShape(Waiting().at(0), {5, 8}, 0.1);
  ASSERT_TRUE(GameDataManager::ExistData(GameType::Tetris));
  EventManager::Inst().DispatchEvent(EventDefs::EventRestartGame);  // from the pause window
  Step(0.1);
  Leave();
  engine::MainScenes().Load("Startup");
  Step(0.1);
  EXPECT_EQ(Page()->ShownScore(), 0);
  EXPECT_EQ(Board().Grid().OccupiedCount(), 0);
}

TEST_F(PlayTest, PropButtonsRefuseWithTheReason) {
  Enter();
  Cookie::SetString(CookieDefs::GameCoin, "299");
  TapNode(&Page()->BtnRemove->GetNode());  // an empty board: nothing to hammer
  EXPECT_EQ(calls.tips, std::vector<std::string>{"NoRemoveBlock"});
  TapNode(&Page()->BtnAdd->GetNode());
  auto* prop = OpenWindow("PropWindow")->Get<PropWindowCtrl>();
  TapNode(&prop->BtnGoldCoin->GetNode());
  EXPECT_EQ(calls.tips.back(), "GoldCoinNoEnough");
  EXPECT_EQ(BoxPurse().Coins(), 299);
  EXPECT_TRUE(IsOpen("PropWindow"));
  // An advert pays instead: one grant, however the reward arrives.
  TapNode(&prop->BtnFree->GetNode());
  ASSERT_EQ(calls.rewardAds, std::vector<AdType>{AdType::Cube});
  calls.pendingReward();
  EventManager::Inst().DispatchEvent(EventDefs::EventAdsReward, AdsType::PropHomeAdd);
  EXPECT_EQ(Page()->Counts().AddTimes, 2);
  EXPECT_FALSE(IsOpen("PropWindow"));
  ASSERT_TRUE(IsOpen("PropUseWindow"));
  Tap(DesignOfWorld({2, 2}));
  Step(0.1);
  EXPECT_TRUE(Board().IsEmployMap({2, 2}));
  EXPECT_EQ(Page()->ShownScore(), 1);
  EXPECT_NE(GameItemCtrl::GameCtrl->BlockAt({2, 2}), nullptr);
}

}  // namespace
}  // namespace gb::block::test
