// Levels, prop counts and arming, and the game-over chain to the settlement.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FakeBlock.h"
#include "games/block/rules/BlockLevels.h"
#include "games/block/rules/GameOverFlow.h"
#include "games/block/rules/PropCounts.h"
#include "tests/support/PurseTable.h"

namespace gb::block::test {
namespace {

TEST(BlockLevels, TargetsFollowTheSquareRule) {
  const std::pair<int, double> targets[] = {{1, 100},  {2, 210},   {3, 350},    {4, 540},
                                            {5, 800},  {6, 1150},  {7, 1610},   {8, 2200},
                                            {9, 2940}, {10, 3850}, {20, 26700}, {100, 3293500}};
  for (auto [level, target] : targets) EXPECT_DOUBLE_EQ(LevelTarget(level), target) << level;
  EXPECT_DOUBLE_EQ(LevelNeed(100), 98110);

  struct Case {
    double score;
    int level;
    double target;
  };
  // Reaching a target already moves on to the next level: 99 is level 1, 100 is level 2. At the
  // last target, 3293500, the level becomes 0 while the target stays at the last one, so callers
  // must treat level 0 as finished.
  const Case cases[] = {{0, 1, 100},
                        {99, 1, 100},
                        {100, 2, 210},
                        {215, 3, 350},
                        {3293499, 100, 3293500},
                        {3293500, 0, 3293500},
                        {1e9, 0, 3293500}};
  for (const Case& c : cases) {
    LevelInfo info = LevelForScore(c.score);
    EXPECT_EQ(info.Level, c.level) << c.score;
    EXPECT_DOUBLE_EQ(info.Target, c.target) << c.score;
  }
  // Progress counts within the level: 215 is 5 past level 2's target of 210, and level 3 spans 350
  // - 210 = 140.
  EXPECT_DOUBLE_EQ(LevelForScore(215).Progress, 5.0 / 140.0);
  // The award changes between levels 10 and 11, so both sides of the step are checked.
  EXPECT_EQ(LevelAwardCoins(10), 2);
  EXPECT_EQ(LevelAwardCoins(11), 4);
  EXPECT_EQ(LevelAwardCoins(15), 4);
}

TEST(PropCounts, PaidUsesCountAndFreeOnesDoNot) {
  // Each counter starts at 3. Coins and adverts both use one up, a free grant leaves it at 3, and
  // the Free prop touches none of the three.
  PropCounts counts;
  counts.OnEventPropTimes(PropType::Remove, GetRewardType::Coin);
  counts.OnEventPropTimes(PropType::Add, GetRewardType::RewardAD);
  counts.OnEventPropTimes(PropType::Update, GetRewardType::Free);
  counts.OnEventPropTimes(PropType::Free, GetRewardType::RewardAD);  // the revive
  EXPECT_EQ(counts.RemoveTimes, 2);
  EXPECT_EQ(counts.AddTimes, 2);
  EXPECT_EQ(counts.UpdateTimes, 3);
}

TEST(PropCounts, AnArmedPropWaitsForTheRightKindOfCell) {
  BlockRig rig;
  rig.StartWith({{3, 3}}, {0, 0, 0});
  ArmedProp armed;
  // Update needs no cell to act on, so it does not arm anything.
  armed.OnEventPropTimes(PropType::Update);
  EXPECT_EQ(armed.Armed(), PropType::None);
  armed.OnEventPropTimes(PropType::Remove);
  EXPECT_EQ(armed.OnPress({4, 4}, rig.board), ArmedAction::None) << "nothing to hammer";
  // A press off the board is ignored just like one on an unsuitable cell, and the prop stays armed
  // for another try.
  EXPECT_EQ(armed.OnPress({-1, 4}, rig.board), ArmedAction::None);
  EXPECT_EQ(armed.Armed(), PropType::Remove);
  // Only a press that acts disarms the prop: Remove needs an occupied cell, Add an empty one.
  EXPECT_EQ(armed.OnPress({3, 3}, rig.board), ArmedAction::Hammer);
  EXPECT_EQ(armed.Armed(), PropType::None);
  armed.OnEventPropTimes(PropType::Add);
  EXPECT_EQ(armed.OnPress({3, 3}, rig.board), ArmedAction::None);
  EXPECT_EQ(armed.OnPress({4, 4}, rig.board), ArmedAction::AddBlock);
}

TEST(GameOverFlow, SettlementPaysAHundredthOfTheScoreBetweenOneAndAHundred) {
  // The division drops the remainder before the limits apply: 250 pays 2, 9999 pays 99, 0 is
  // raised to 1 and 250000 is cut to 100.
  const std::pair<int, int> cases[] = {{0, 1},     {99, 1},      {100, 1},     {250, 2},
                                       {9999, 99}, {10000, 100}, {250000, 100}};
  for (auto [score, coins] : cases) EXPECT_EQ(GameOverFlow::SettlementCoins(score), coins) << score;
}

TEST(GameOverFlow, PropsLeftMeanRescueAndTheReviveComesOncePerGame) {
  MemoryStore store;
  GameOverFlow flow(store);
  flow.NewGame();
  // One kind of prop left is enough for the rescue window. The score is also stored here, as
  // decimal text.
  EXPECT_EQ(flow.OnGameOver(120, PropCounts{0, 0, 2}), GameOverWindow::Rescue);
  EXPECT_EQ(store.GetString(keys::CookieScore), "120");
  EXPECT_EQ(flow.OnGameOver(120, PropCounts{0, 0, 0}), GameOverWindow::Score);
  EXPECT_EQ(flow.AfterScore(), AfterScoreWindow::Revive);
  // AfterScore alone does not use up the revive; it is spent once ReviveShown is called, and
  // NewGame gives it back.
  flow.ReviveShown();
  EXPECT_EQ(flow.AfterScore(), AfterScoreWindow::Settle) << "a second game over skips it";
  flow.NewGame();
  EXPECT_EQ(flow.AfterScore(), AfterScoreWindow::Revive);
  EXPECT_EQ(store.GetString(keys::CookieScore), "0");
}

TEST(GameOverFlow, SettlementKeepsTheBestAndDropsTheSavedGame) {
  MemoryStore store;
  GameOverFlow flow(store);
  store.SetString(keys::CookieHighestScore, "0");
  store.SetString(keys::CookieScore, "0");
  // An empty object is enough, as the test only looks at whether a saved game is present, not at
  // its contents.
  store.saved = nlohmann::json::object();
  // A record must be strictly higher than the stored best, so equal scores leave it alone.
  SettleResult r = flow.Settle();
  EXPECT_FALSE(r.isRecord) << "0 does not beat 0";
  EXPECT_EQ(store.GetString(keys::CookieHighestScore), "0");
  EXPECT_FALSE(store.saved);

  // Settle takes its score from the store, so each case is set up by writing the key first. 250
  // beats 0 and pays 250 / 100 = 2 coins; 100 afterwards leaves the best at 250.
  store.SetString(keys::CookieScore, "250");
  r = flow.Settle();
  EXPECT_TRUE(r.isRecord);
  EXPECT_EQ(r.coins, 2);
  EXPECT_EQ(store.GetString(keys::CookieHighestScore), "250");
  store.SetString(keys::CookieScore, "100");
  EXPECT_FALSE(flow.Settle().isRecord);
  EXPECT_EQ(store.GetString(keys::CookieHighestScore), "250");
}

TEST(GameOverFlow, CoinsAreSpentOnlyWhenThePurseHoldsThePrice) {
  MemoryStore store;
  GameOverFlow flow(store);
  store.SetString("GameCoin", "299");
  // One coin short of 300 is refused and nothing is taken. With 300 the purchase goes through and
  // leaves exactly 0.
  EXPECT_FALSE(flow.TrySpendCoins(kPropCoinPrice));
  EXPECT_EQ(flow.Coins(), 299);
  flow.AddCoins(1);
  EXPECT_TRUE(flow.TrySpendCoins(kPropCoinPrice));
  EXPECT_EQ(store.GetString("GameCoin"), "0");
  store.SetString("GameCoin", "150");
  EXPECT_TRUE(flow.TrySpendCoins(kBombCoinPrice));
  store.SetString("GameCoin", "lots");
  EXPECT_EQ(flow.Coins(), 0) << "a damaged purse reads as empty";
}

// A prop bought for 300 and a settlement's coins, as the prop window and the settlement pay them.
TEST(GameOverFlow, SpendsAndGainsFollowThePurseRule) {
  MemoryStore store;
  GameOverFlow flow(store);
  // The table drives the purse through four callbacks in this order: set the raw text, spend,
  // gain, read the text back. They share one store and flow, and the 25 passed as the gain must
  // match the amount in the AddCoins callback.
  gb::test::RunPurseTable(
      "block", kPropCoinPrice, 25,
      {[&](const std::string& purse) { store.SetString("GameCoin", purse); },
       [&] { return flow.TrySpendCoins(kPropCoinPrice); }, [&] { flow.AddCoins(25); },
       [&] { return store.GetString("GameCoin"); }});
}

}  // namespace
}  // namespace gb::block::test
