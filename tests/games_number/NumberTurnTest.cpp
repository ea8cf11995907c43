// Turns of the number game on fixed boards: the shot, cascades and their points, coins, the end.
#include <gtest/gtest.h>

#include "FakeNumber.h"

namespace gb::test {
namespace {

// Column 0 from the top; the other columns empty.
std::vector<std::string> Column0(const std::vector<std::string>& values) {
  std::vector<std::string> rows;
  for (const std::string& v : values) rows.push_back(v + " . . . .");
  return rows;
}

TEST(NumberTurn, FourIntoLowestFourDoublesAndCascadesWithPassMultipliers) {
  // The foot 4 becomes 8 at once (8), goes up into the 8 (16), the 16 into the 16 on pass 2
  // (32 x 2), the 32 into the 32 on pass 3 (64 x 3).
  Game g(Fixture(Column0({"2", "4", "2", "32", "16", "8", "4"}), 4));
  g.Shoot(0);
  EXPECT_EQ(g.view.popups, (std::vector<int>{8, 16, 64, 192}));
  EXPECT_EQ(g.manager.CurScore(), 8 + 16 + 64 + 192);
  EXPECT_EQ(g.manager.ComboCount(), 3);
  EXPECT_EQ(g.view.combos, (std::vector<int>{1}));  // praise e = passes - 2
  EXPECT_EQ(g.Values()[2][0], 2);
  EXPECT_EQ(g.Values()[3][0], 64);
  // Two passes or more put a coin on the board, in the first free cell of a column.
  ASSERT_EQ(g.view.coinsPlaced.size(), 1u);
  const std::optional<NumberCell> coin = g.manager.Board().CoinCell();
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->Row, coin->Col == 0 ? 4 : 0);
  // The first 64 widens new values to 2..64.
  EXPECT_EQ(g.manager.Generator().HighestExponent, 6);
  EXPECT_TRUE(g.manager.UserCanOperate());
}

TEST(NumberTurn, OnePassPlacesNoCoin) {
  Game g(Fixture(Column0({"16", "4"}), 4));
  g.Shoot(0);
  EXPECT_EQ(g.Values()[1][0], 8);
  EXPECT_EQ(g.manager.ComboCount(), 1);
  EXPECT_TRUE(g.view.coinsPlaced.empty());
  EXPECT_TRUE(g.view.combos.empty());
  EXPECT_EQ(g.manager.Generator().HighestExponent, 3);  // an 8 made: 2..8
}

TEST(NumberTurn, ShotBelowEqualBlockMergesUpward) {
  Game g(Fixture({". 2 8 . ."}, 8));
  g.Shoot(2);
  EXPECT_EQ(g.Values()[0][2], 16);
  EXPECT_EQ(g.Values()[1][2], 0);
  EXPECT_EQ(g.manager.CurScore(), 16);
}

TEST(NumberTurn, DifferentValueAtTheFootEndsTheGameAndDeletesTheRecord) {
  Game g(Fixture(Column0({"2", "4", "2", "4", "2", "4", "8"}), 2));
  g.store.SaveGame(g.manager.Snapshot());
  g.manager.OnTouchStart(0);
  g.manager.OnTouchEnd(0);
  EXPECT_TRUE(g.manager.IsOver());
  EXPECT_FALSE(g.store.HasGame());  // at once: leaving during the grey sequence loses it too
  g.timer.RunUntilIdle();
  EXPECT_EQ(g.view.greyed.size(), 8u);  // seven blocks, then the waiting one
  EXPECT_EQ(g.view.cries, 1);
  EXPECT_EQ(g.view.failPanels, 1);
  EXPECT_EQ(g.manager.CurScore(), 0);
  // Input stays closed.
  g.Shoot(1);
  EXPECT_EQ(g.Values()[0][1], 0);
}

TEST(NumberTurn, ShotIntoTheCoinsCellCollectsItAndTheTurnsRecordHoldsIt) {
  Game g(Fixture({"8 . . . .", "c . . . ."}, 2));
  g.Shoot(0);
  EXPECT_EQ(g.Values()[1][0], 2);
  EXPECT_FALSE(g.manager.Board().CoinCell());
  EXPECT_EQ(g.manager.CoinCount(), 1);
  EXPECT_EQ(g.view.giftCount, 1);
  ASSERT_TRUE(g.store.HasGame());
  EXPECT_EQ(g.store.LoadGame()->CoinCount, 1);
}

TEST(NumberTurn, CoinWithAGapAboveMovesUpWithoutBeingCollected) {
  // The hammer opens a gap above the coin: the coin moves up like a block.
  Game g(Fixture({"8 . . . .", "c . . . ."}, 2));
  g.manager.SetUseHammer(GetRewardType::Coin);
  g.manager.OnTouchHammer(0, 0);
  g.timer.RunUntilIdle();
  EXPECT_EQ(g.Values()[0][0], -1);
  EXPECT_EQ(g.manager.CoinCount(), 0);
}

TEST(NumberTurn, ShotsWaitForTheTurnToEnd) {
  Game g(Fixture({"4 . . . ."}, 4));
  g.manager.OnTouchStart(0);
  g.manager.OnTouchEnd(0);
  EXPECT_FALSE(g.manager.UserCanOperate());
  g.manager.OnTouchStart(3);
  g.manager.OnTouchEnd(3);  // ignored: the first turn still runs
  g.timer.RunUntilIdle();
  EXPECT_EQ(g.Values()[0][0], 8);
  EXPECT_EQ(g.Values()[0][3], 0);
  EXPECT_TRUE(g.manager.UserCanOperate());
}

TEST(NumberTurn, KeysAimAndShoot) {
  Game g(Fixture({"4 . . . ."}, 4));
  EXPECT_EQ(g.manager.AimedColumn(), NumberDefs::StartColumn);
  g.manager.AimBy(-1);
  g.manager.AimBy(-1);
  g.manager.AimBy(-1);  // held at column 0
  EXPECT_EQ(g.view.aimed, 0);
  g.manager.ShootAimed();
  g.timer.RunUntilIdle();
  EXPECT_EQ(g.Values()[0][0], 8);
}

TEST(NumberTurn, RestartReplacesTheRecord) {
  Game g(Fixture({"4 8 . . ."}, 2));
  g.Shoot(3);
  ASSERT_TRUE(g.store.HasGame());
  g.manager.RestartGame();
  EXPECT_FALSE(g.store.HasGame());
  EXPECT_EQ(g.manager.CurScore(), 0);
  EXPECT_TRUE(g.manager.Board().BoardEmpty());
}

TEST(NumberTurn, FirstGameGuideTakesColumnsTwoThenThreeAndSavesNothing) {
  Game g;
  g.store.SetString(NumberDefs::GuideKey, "0");
  g.manager.RestartGame();
  // Re-open with the guide running.
  Store& store = g.store;
  VirtualTimer timer;
  Rng rng(3);
  RecordingView view;
  NumberManager m(view, store, timer, rng);
  m.Open();
  EXPECT_EQ(view.guides, (std::vector<int>{0}));
  m.OnTouchStart(0);
  m.OnTouchEnd(0);  // not the guided column: ignored
  timer.RunUntilIdle();
  EXPECT_TRUE(m.Board().BoardEmpty());
  m.OnTouchStart(2);
  m.OnTouchEnd(2);
  timer.RunUntilIdle();
  EXPECT_FALSE(m.Board().At(0, 2).Empty());
  EXPECT_FALSE(store.HasGame());  // nothing of the guided game is kept
  EXPECT_EQ(view.guides, (std::vector<int>{0, 1}));
  m.OnTouchStart(3);
  m.OnTouchEnd(3);
  timer.RunUntilIdle();
  EXPECT_EQ(store.GetString(NumberDefs::GuideKey), "1");
}

// The guide's second step says equal numbers merge: its block is the first one's number, so the
// shot beside it merges, whatever the draws.
TEST(NumberTurn, TheGuidesSecondShotMergesWithTheFirst) {
  for (std::uint64_t seed : {3u, 7u, 11u, 12u}) {
    SCOPED_TRACE(seed);
    Store store;
    store.SetString(NumberDefs::GuideKey, "0");
    VirtualTimer timer;
    Rng rng(seed);
    RecordingView view;
    NumberManager m(view, store, timer, rng);
    m.Open();
    m.OnTouchStart(2);
    m.OnTouchEnd(2);
    timer.RunUntilIdle();
    const int first = m.Board().At(0, 2).Point;
    EXPECT_EQ(m.WaitingPoint(), first);
    m.OnTouchStart(3);
    m.OnTouchEnd(3);
    timer.RunUntilIdle();
    EXPECT_EQ(view.upgrades, std::vector<int>{first * 2});
    EXPECT_EQ(m.Board().CountBlocks(), 1);
  }
}

}  // namespace
}  // namespace gb::test
