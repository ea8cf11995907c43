// The hammer, the refresh, their prices and uses, and the gift of coins.
#include <gtest/gtest.h>

#include "FakeNumber.h"
#include "tests/support/PurseTable.h"

namespace gb::test {
namespace {

// Three uses are in stock at the start, so three paid refreshes bring the count from 3 to 0. No
// timer has to run between them: with no turn in progress each refresh takes effect within the
// call.
TEST(NumberProps, ThirdRefreshUsesTheLastAndTheNextOfferSaysSo) {
  Game g(Fixture({"8 . . . ."}, 16));
  for (int i = 0; i < 3; ++i) g.manager.refreshNewBlock(GetRewardType::RewardAD, -1);
  EXPECT_EQ(g.manager.FreshCount(), 0);
  EXPECT_EQ(g.view.freshShown, 0);
  EXPECT_EQ(g.store.LoadGame()->FreshCount, 0);  // saved at once
  // With no uses left the request ends in a tip, and the list of opened prop panels must stay
  // empty.
  g.manager.showFreshPanel();
  EXPECT_EQ(g.view.tips, (std::vector<std::string>{"TimesUseUp"}));
  EXPECT_TRUE(g.view.propPanels.empty());
}

TEST(NumberProps, RefreshOfAWaitingTwoKeepsADrawnTwoAndTakesADrawnFour) {
  // New values are 2 or 4: whatever is drawn first is taken, even a 2 again.
  bool sawTwo = false;
  bool sawFour = false;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Game g(Fixture({"8 . . . ."}, 2), seed);
    // The generator is replaced after the game is built, so draws made while it was set up cannot
    // shift the sequence.
    Rng twin(seed);  // the same draws the refresh will see
    g.rng = twin;
    // The draw is made on a copy, which leaves the game's generator at the same starting point.
    // The upper bound is exclusive: exponent 1 gives 2 and exponent 2 gives 4.
    const int expected = 1 << Rng(twin).Int(1, 3);
    g.manager.refreshNewBlock(GetRewardType::Coin, -1);
    EXPECT_EQ(g.manager.WaitingPoint(), expected);
    sawTwo |= expected == 2;
    sawFour |= expected == 4;
  }
  // Without this check the test could pass on seeds that only ever drew one of the two values.
  EXPECT_TRUE(sawTwo && sawFour);
}

// The purse holds 300, exactly the price of a refresh, so the comparison must accept equality. The
// purchase also spends one use, from 3 to 2.
TEST(NumberProps, PurchaseWithExactlyThePriceEmptiesThePurse) {
  Game g(Fixture({"8 . . . ."}, 16), 7, 300);
  EXPECT_TRUE(g.manager.BuyProp(NumberPropType::FreshProp));
  EXPECT_EQ(g.manager.Coins(), 0);
  EXPECT_EQ(g.manager.FreshCount(), 2);
  EXPECT_EQ(g.view.points, (std::vector<std::string>{"NumberGame_Coin_Fresh"}));
  // One coin short: a tip, nothing taken, nothing used.
  EXPECT_FALSE(g.manager.BuyProp(NumberPropType::HammerProp));
  EXPECT_EQ(g.view.tips, (std::vector<std::string>{"GoldCoinNoEnough"}));
  EXPECT_FALSE(g.manager.IsUseHammer());
}

// The shot has left the launcher but its turn has not finished, so there is no block to refresh
// yet. The purchase succeeds while the count stays at 3, and the use is spent once the timer has
// brought the next block.
TEST(NumberProps, RefreshPaidDuringATurnWaitsForTheNewBlock) {
  Game g(Fixture({"4 . . . ."}, 4));
  g.manager.OnTouchStart(0);
  g.manager.OnTouchEnd(0);
  ASSERT_TRUE(g.manager.BuyProp(NumberPropType::FreshProp));
  EXPECT_EQ(g.manager.FreshCount(), 3);
  g.timer.RunUntilIdle();
  EXPECT_EQ(g.manager.FreshCount(), 2);  // used on the new waiting block
  EXPECT_EQ(g.view.refreshEffects, 1);
}

// Buying only arms the hammer, so the count is still 3 afterwards. It drops to 2 when a filled
// cell is hit, which lets a tap on an empty cell cost nothing.
TEST(NumberProps, HammerCountsItsUseAtTheBlowAndClosesGaps) {
  Game g(Fixture({"8 4 . . .", "2 . . . ."}, 16));
  ASSERT_TRUE(g.manager.BuyProp(NumberPropType::HammerProp));
  EXPECT_TRUE(g.view.hammerArmed);
  EXPECT_EQ(g.manager.HammerCount(), 3);
  g.manager.OnTouchHammer(3, 3);  // an empty cell: a tip, the hammer stays armed
  EXPECT_EQ(g.view.tips, (std::vector<std::string>{"TapValidBlock"}));
  EXPECT_TRUE(g.manager.IsUseHammer());
  g.manager.OnTouchHammer(0, 0);
  g.timer.RunUntilIdle();
  EXPECT_FALSE(g.manager.IsUseHammer());
  EXPECT_EQ(g.manager.HammerCount(), 2);
  EXPECT_EQ(g.Values()[0][0], 2);  // the 2 moved up into the gap
  EXPECT_EQ(g.store.LoadGame()->HammerCount, 2);
}

// A shot into this cell would collect the coin; the hammer just clears it, so the gift count stays
// at 0.
TEST(NumberProps, HammerOnTheCoinRemovesItWithoutCountingIt) {
  Game g(Fixture({"8 . . . .", "c . . . ."}, 16));
  g.manager.SetUseHammer(GetRewardType::RewardAD);
  g.manager.OnTouchHammer(1, 0);
  g.timer.RunUntilIdle();
  EXPECT_FALSE(g.manager.Board().CoinCell());
  EXPECT_EQ(g.manager.CoinCount(), 0);
}

TEST(NumberProps, BoardEmptiedByTheHammerIsNotSaved) {
  Game g(Fixture({"8 . . . ."}, 16));
  g.store.SaveGame(g.manager.Snapshot());
  // Copied as text, so the comparison at the end catches any rewrite of the record, even one that
  // changes a single field.
  const std::string before = *g.store.SavedText();
  g.manager.SetUseHammer(GetRewardType::Free);
  g.manager.OnTouchHammer(0, 0);
  g.timer.RunUntilIdle();
  EXPECT_TRUE(g.manager.Board().BoardEmpty());
  EXPECT_EQ(g.manager.HammerCount(), 3);  // a free hammer does not count
  EXPECT_EQ(*g.store.SavedText(), before);
  // A hammer needs a target: on an empty board the request gives a tip although all three uses
  // remain.
  g.manager.showHammerPanel();
  EXPECT_EQ(g.view.tips, (std::vector<std::string>{"NoBlock"}));
}

// The coins here are those collected towards the gift, not the purse. Blocks 8 and 16 differ, so
// the board stays quiet while the gift is tested.
NumberGameData WithCoins(int coins) {
  NumberGameData d = Fixture({"8 . . . ."}, 16);
  d.CoinCount = coins;
  return d;
}

// Closing the panel is itself a claim, at one purse coin for each collected coin: 100 + 3 = 103.
// The count is cleared and saved with it, so a second claim finds nothing.
TEST(NumberGift, ClosingThePanelWithThreeCoinsPaysThem) {
  Game g(WithCoins(3), 7, 100);
  g.manager.GiftClick();
  EXPECT_EQ(g.view.giftPanels, 1);
  g.manager.CloseGiftPanel();
  EXPECT_EQ(g.manager.Coins(), 103);
  EXPECT_EQ(g.manager.CoinCount(), 0);
  EXPECT_EQ(g.view.giftCount, 0);
  EXPECT_EQ(g.view.bursts, (std::vector<int>{3}));
  EXPECT_EQ(g.store.LoadGame()->CoinCount, 0);
  // Nothing more to claim.
  g.manager.GetCoin();
  EXPECT_EQ(g.view.tips, (std::vector<std::string>{"NoHaveCoin"}));
  EXPECT_EQ(g.manager.Coins(), 103);
}

TEST(NumberGift, AdvertClaimWithTenCoinsPaysThreeHundred) {
  Game g(WithCoins(10), 7, 0);
  ASSERT_TRUE(g.manager.CanClaimGift());
  g.manager.GetFreeCoinReward();
  EXPECT_EQ(g.manager.Coins(), 300);
  EXPECT_EQ(g.manager.CoinCount(), 0);
  EXPECT_EQ(g.view.bursts, (std::vector<int>{10}));
  EXPECT_EQ(g.store.CoinPurse().changes, 1) << "one change, announced once";
}

TEST(NumberGift, TenthCoinOpensTheGiftPanelAfterItsEffect) {
  // The waiting 2 does not match the 8, so the shot comes to rest in the coin's cell below it and
  // raises the count from 9 to 10.
  NumberGameData d = Fixture({"8 . . . .", "c . . . ."}, 2);
  d.CoinCount = 9;
  Game g(d);
  g.manager.OnTouchStart(0);
  g.manager.OnTouchEnd(0);
  // Half a second stops between the coin being counted and the end of the gift effect. Running
  // until idle would skip the state in which panels are held back.
  g.timer.Advance(0.5);
  EXPECT_EQ(g.manager.CoinCount(), 10);
  EXPECT_TRUE(g.manager.IsShowAnim());
  g.manager.showHammerPanel();  // panels stay closed during the gift effect
  EXPECT_TRUE(g.view.propPanels.empty());
  g.timer.RunUntilIdle();
  EXPECT_EQ(g.view.giftEffects, 1);
  EXPECT_EQ(g.view.giftPanels, 1);
  EXPECT_FALSE(g.manager.IsShowAnim());
}

TEST(NumberGift, AGiftEarnedIsPaidWhenTheGameEndsBeforeItsPanelOpens) {
  // The tenth coin comes with the first shot; the second shot, into a full column whose foot
  // nothing drawn can match, ends the game while the gift effect still runs.
  NumberGameData d = Fixture({"8 2 . . .", "c 4 . . .", ". 2 . . .", ". 4 . . .", ". 2 . . .",
                              ". 4 . . .", ". 1024 . . ."},
                             2);
  d.CoinCount = 9;
  Game g(d, 7, 100);
  g.manager.OnTouchStart(0);
  g.manager.OnTouchEnd(0);
  while (!g.manager.UserCanOperate()) g.timer.Advance(0.05);
  ASSERT_EQ(g.manager.CoinCount(), 10);
  ASSERT_TRUE(g.manager.IsShowAnim());
  g.manager.OnTouchStart(1);
  g.manager.OnTouchEnd(1);
  ASSERT_TRUE(g.manager.IsOver());
  g.timer.RunUntilIdle();
  EXPECT_EQ(g.manager.Coins(), 110);
  EXPECT_EQ(g.view.purse, 110);
  EXPECT_EQ(g.manager.CoinCount(), 0);
  EXPECT_EQ(g.view.giftCount, 0);
  EXPECT_EQ(g.view.failPanels, 1);
  EXPECT_FALSE(g.manager.IsShowAnim());
}

// A refresh bought for 300 and a gift claimed (ten coins, paid thirty times over by an advert) on
// the box's purse: a purse of 3,000,000,000 pays 300 and keeps 2,999,999,700.
TEST(NumberProps, SpendsAndGainsFollowThePurseRule) {
  std::optional<Game> g;
  RunPurseTable(
      "number", NumberDefs::PropPrice, 300,
      {[&](const std::string& purse) {
         g.emplace(WithCoins(10), 7, 0);
         g->store.SetString("GameCoin", purse);
       },
       [&] { return g->manager.BuyProp(NumberPropType::FreshProp); },
       [&] { g->manager.GetFreeCoinReward(); }, [&] { return g->store.GetString("GameCoin"); }});
}

}  // namespace
}  // namespace gb::test
