// The controller on drawn boards: pops and their points, praise, the end of a level and its bonus,
// judgement, revival and the losing path, the props, restoring, the idle hint and the preview.
#include "tests/games_star/FakeStar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "tests/support/PurseTable.h"

namespace gb {
namespace {

using test::Game;
using test::SavedBoard;
using test::TextOf;

int ColourCount(const StarBoard& b, StarColor c) {
  int n = 0;
  for (const BlockStar& s : b.Stars()) n += s.color == c ? 1 : 0;
  return n;
}

TEST(StarPop, OneStarEveryTenthPointsOnArrivalSavedAfterTheLast) {
  Game g;
  g.OpenSaved(SavedBoard({"GG........", "RRY......."}));
  const int savesBefore = g.store.saves;
  g.Tap(0, 0);
  EXPECT_TRUE(g.M().IsBeingDelete());
  g.timer.Advance(0.15);
  ASSERT_EQ(g.view.poppedAt.size(), 2u);
  EXPECT_DOUBLE_EQ(g.view.poppedAt[0], 0.0);
  EXPECT_DOUBLE_EQ(g.view.poppedAt[1], 0.1);
  EXPECT_EQ(g.view.tokenValues, (std::vector<int>{15, 25}));
  g.timer.Advance(1.0);  // 1.15 s: the first token is in, the second not yet
  EXPECT_EQ(g.M().GetCurScore(), 15);
  EXPECT_EQ(g.store.saves, savesBefore);
  g.timer.Advance(0.1);
  EXPECT_EQ(g.M().GetCurScore(), 40);
  EXPECT_EQ(g.store.saves, savesBefore + 1);
  EXPECT_EQ(g.store.LoadGame()->CurScore, 40);
  EXPECT_EQ(g.store.LoadGame()->StarData.size(), 3u);
}

TEST(StarPop, PraiseBySize) {
  struct Case {
    const char* row;
    std::vector<int> effects;
    const char* sound;
  } cases[] = {
      {"RRRRGG....", {}, nullptr},
      {"RRRRRGG...", {0}, "PopStar/Good"},
      {"RRRRRRRGG.", {1}, "PopStar/Good"},
  };
  for (const Case& c : cases) {
    Game g;
    g.OpenSaved(SavedBoard({c.row}));
    g.Tap(0, 0);
    g.timer.Advance(1.5);
    EXPECT_EQ(g.view.praise, c.effects) << c.row;
    if (c.sound) {
      EXPECT_EQ(g.view.Count(c.sound), 1) << c.row;
    }
  }
  Game big;  // 13 stars: two rows of reds
  big.OpenSaved(SavedBoard({"RRRRRRGG..", "RRRRRRRYY."}));
  big.Tap(0, 0);
  big.timer.Advance(2.0);
  EXPECT_EQ(big.view.praise, std::vector<int>{4});
  EXPECT_EQ(big.view.Count("PopStar/applause"), 1);
}

TEST(StarPop, LoneStarTapPopsNothingAndTheSameStarAgainIsDropped) {
  Game g;
  g.OpenSaved(SavedBoard({"RYY......."}));
  g.Tap(0, 0);
  g.Settle(1);
  EXPECT_TRUE(g.view.popped.empty());
  EXPECT_EQ(g.M().Board().Count(), 3);
  EXPECT_TRUE(g.M().Ready());
}

TEST(StarSettle, AStarMovedTwiceFinishesTheStepAndTheBoardTakesTapsAgain) {
  // Column 0 from the bottom: red, yellow, red, blue; the reds join through column 1. Popping them
  // leaves two holes under the blue star, which the scan moves twice.
  Game g;
  g.OpenSaved(SavedBoard({
      "B.........",
      "RR........",
      "YR........",
      "RRGG......",
  }));
  const StarId blue = g.M().Board().At(3, 0);
  g.Tap(0, 0);
  g.Settle(2);
  EXPECT_TRUE(g.M().Ready());
  EXPECT_EQ(TextOf(g.M().Board())[8], "B.........");
  EXPECT_EQ(TextOf(g.M().Board())[9], "YGG.......");
  int blueFalls = 0;
  for (const auto& f : g.view.falls) {
    if (f.id != blue) continue;
    ++blueFalls;
    EXPECT_EQ(f.to, (StarCell{1, 0}));
    EXPECT_NEAR(f.seconds, 2 * 0.036 + 0.2, 1e-9);
  }
  EXPECT_EQ(blueFalls, 1);
  EXPECT_TRUE(g.M().Board().IsPackedDownAndLeft());
}

TEST(StarLevelEnd, ClearedBoardJudgedOnlyOnceEveryPointHasArrived) {
  // The last pair's second token lands 1.2 s after the tap, the same moment the no-bonus labels
  // finish: the judgement must see those points. 960 + 40 = 1000 passes level 1.
  struct Case {
    int scoreBefore;
    bool passes;
  } cases[] = {{959, false}, {960, true}};
  for (const Case& c : cases) {
    Game g;
    g.OpenSaved(SavedBoard({"RR........"}, 1, c.scoreBefore, 1000));
    g.Tap(0, 0);
    g.timer.Advance(1.19);
    EXPECT_TRUE(g.view.reviveAt.empty());
    EXPECT_EQ(g.view.levelEndAt, std::vector<double>{0.2});
    g.timer.Advance(0.5);
    EXPECT_EQ(g.M().GetCurScore(), c.scoreBefore + 40);
    EXPECT_TRUE(g.view.rewardLabel.empty());  // no bonus
    if (c.passes) {
      EXPECT_EQ(g.M().GetCurLevel(), 2);
      EXPECT_EQ(g.M().GetCurTarget(), 2500);
      EXPECT_EQ(g.view.intros.back(), (std::pair<int, int>{2, 2500}));
      EXPECT_EQ(g.M().State(), GameState::Start);
    } else {
      ASSERT_EQ(g.view.reviveAt.size(), 1u);
      EXPECT_GE(g.view.reviveAt[0], g.view.tokenArrivedAt.back());
      EXPECT_EQ(g.M().State(), GameState::End);
      EXPECT_FALSE(g.store.HasGame());
    }
  }
}

TEST(StarLevelEnd, SevenLeftBlinkGoAndPayTenEach) {
  Game g;
  g.OpenSaved(SavedBoard({"RRYBGPYBG."}));
  g.Tap(0, 0);
  g.Settle(10);
  ASSERT_EQ(g.view.leftCounts, std::vector<int>{7});
  EXPECT_EQ(g.view.blinking.size(), 7u);
  EXPECT_EQ(g.M().GetCurScore(), 40 + 70);
  // Removal counts up by ten, then the bonus counts down as the score takes it.
  EXPECT_EQ(g.view.rewardLabel,
            (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 60, 50, 40, 30, 20, 10, 0}));
  EXPECT_EQ(g.view.reviveAt.size(), 1u);  // 110 is short of 1000
}

TEST(StarLosing, RevivalOnceThenCryAndFailurePanelEvenOnALaterLevel) {
  Game g;
  g.OpenSaved(SavedBoard({"RR........"}, 1, 0, 1000));
  g.Tap(0, 0);
  g.Settle(3);
  ASSERT_EQ(g.view.reviveAt.size(), 1u);
  EXPECT_TRUE(g.M().IsFailed());
  g.M().OnReviveRewarded();
  EXPECT_EQ(g.M().GetCurLevel(), 1);
  EXPECT_EQ(g.M().GetCurTarget(), 1000);
  EXPECT_EQ(g.M().GetCurScore(), 40);
  g.Settle(5);
  EXPECT_EQ(g.M().Board().Count(), 100);
  ASSERT_TRUE(g.store.LoadGame());
  EXPECT_TRUE(g.store.LoadGame()->isFailed);

  // The revived game, continued later on level 3, is lost again: no second offer.
  StarGameData later = SavedBoard({"GG........"}, 3, 2600, 4000);
  later.isFailed = true;
  Game h;
  h.OpenSaved(later);
  h.Tap(0, 0);
  h.Settle(1.5);
  EXPECT_TRUE(h.view.reviveAt.empty());
  ASSERT_EQ(h.view.cryAt.size(), 1u);
  EXPECT_EQ(h.view.Count("Number/s_losegame"), 1);
  h.Settle(2.1);
  ASSERT_EQ(h.view.failAt.size(), 1u);
  EXPECT_NEAR(h.view.failAt[0] - h.view.cryAt[0], 2.0, 1e-9);
  EXPECT_FALSE(h.store.HasGame());
  h.M().OnReviveRewarded();  // a stray answer changes nothing
  EXPECT_EQ(h.M().State(), GameState::End);
}

TEST(StarHammer, BoughtWithExactly300CoinsCountedAtOnceTwoQuickTapsOneStar) {
  Game g;
  g.store.SetString("GameCoin", "300");
  g.OpenSaved(SavedBoard({"GGY.......", "RRB......."}));
  g.M().ShowHammerPanel();
  ASSERT_EQ(g.view.offers, std::vector<StarPropType>{StarPropType::HammerProp});
  ASSERT_TRUE(g.M().BuyProp(StarPropType::HammerProp));
  EXPECT_EQ(g.store.GetString("GameCoin"), "0");
  EXPECT_EQ(g.M().PropCount(StarPropType::HammerProp), 2);
  EXPECT_EQ(g.store.LoadGame()->HammerCount, 2);
  g.Tap(0, 2);
  g.timer.Advance(0.2);
  g.Tap(1, 2);
  g.Settle(2);
  EXPECT_EQ(g.view.blows.size(), 1u);
  EXPECT_EQ(g.view.Count("Tetris/hammer"), 1);
  EXPECT_EQ(g.M().Board().Count(), 5);
  EXPECT_EQ(TextOf(g.M().Board())[9], "RRY.......");
  EXPECT_FALSE(g.M().IsUseHammer());
  EXPECT_EQ(g.M().GetCurScore(), 0);
  EXPECT_EQ(g.store.LoadGame()->StarData.size(), 5u);
  EXPECT_FALSE(g.M().BuyProp(StarPropType::HammerProp));
  EXPECT_EQ(g.view.tips.back(), "GoldCoinNoEnough");
}

TEST(StarHammer, AStarOfAGroupStillPoppingIsNotHitTwice) {
  Game g;
  g.OpenSaved(SavedBoard({"RRRRRGGY.."}));
  g.Tap(0, 0);
  g.timer.Advance(0.05);
  g.M().ShowHammerPanel();  // nothing is offered while the group pops
  EXPECT_TRUE(g.view.offers.empty());
  g.M().UseProp(StarPropType::HammerProp, GetRewardType::RewardAD);  // an advert that paid late
  g.M().OnTouchStar(0, 4);  // the fifth red, not yet popped
  g.Settle(3);
  EXPECT_TRUE(g.view.blows.empty());
  EXPECT_EQ(g.view.popped.size(), 5u);
  EXPECT_EQ(g.M().Board().Count(), 3);
  EXPECT_TRUE(g.M().IsUseHammer());  // still armed for the next tap
  g.Tap(0, 2);
  g.Settle(1);
  EXPECT_EQ(g.view.blows.size(), 1u);
}

TEST(StarMagic, RedStarOffersPurpleGreenBlueYellow) {
  Game g;
  g.OpenSaved(SavedBoard({"GG........", "RB........"}));
  g.M().UseProp(StarPropType::MagicProp, GetRewardType::Coin);
  EXPECT_EQ(g.M().PropCount(StarPropType::MagicProp), 2);
  g.Tap(0, 1);  // blue first, then change the choice to the red star
  g.Tap(0, 0);
  ASSERT_TRUE(g.view.picker);
  EXPECT_EQ(*g.view.picker, (std::array<StarColor, 4>{StarColor::Purple, StarColor::Green,
                                                      StarColor::Blue, StarColor::Yellow}));
  EXPECT_EQ(g.view.selected, g.M().Board().At(0, 0));
  g.M().ChangeColor(2);
  EXPECT_EQ(TextOf(g.M().Board())[9], "BB........");
  EXPECT_FALSE(g.view.picker);
  EXPECT_FALSE(g.M().IsUseMagic());
  EXPECT_EQ(g.store.LoadGame()->StarData[0].color, StarColor::Blue);
  EXPECT_EQ(g.view.Count("Tetris/refresh"), 1);
}

TEST(StarRefresh, ThirtySevenStarsKeepTheirCellsAndColours) {
  Game g;
  g.OpenSaved(SavedBoard({
      "RYB.......",
      "GPRY......",
      "RYBGPRYBGP",
      "PGBYRPGBYR",
      "RRYYBBGGPP",
  }));
  ASSERT_EQ(g.M().Board().Count(), 37);
  std::vector<StarCell> cellsBefore;
  for (const BlockStar& s : g.M().Board().Stars()) cellsBefore.push_back(s.Cell);
  std::array<int, 5> coloursBefore{};
  for (StarColor c : kAllStarColors)
    coloursBefore[static_cast<std::size_t>(ColorIndex(c))] = ColourCount(g.M().Board(), c);
  g.M().ShowFreshPanel();
  g.M().UseProp(StarPropType::FreshProp, GetRewardType::RewardAD);
  EXPECT_TRUE(g.M().IsMoveStar());
  EXPECT_EQ(g.M().PropCount(StarPropType::FreshProp), 2);
  g.timer.Advance(0.5);
  EXPECT_FALSE(g.M().IsMoveStar());
  std::vector<StarCell> cellsAfter;
  for (const BlockStar& s : g.M().Board().Stars()) cellsAfter.push_back(s.Cell);
  EXPECT_EQ(cellsAfter, cellsBefore);
  for (StarColor c : kAllStarColors) {
    EXPECT_EQ(ColourCount(g.M().Board(), c),
              coloursBefore[static_cast<std::size_t>(ColorIndex(c))]);
  }
  EXPECT_EQ(g.view.shuffled, 37);
  EXPECT_EQ(g.store.LoadGame()->StarData.size(), 37u);
}

TEST(StarProps, NoOfferBeforeTheDropInOrWithoutUses) {
  Game g;
  g.OpenNew();
  g.M().ShowHammerPanel();
  EXPECT_TRUE(g.view.offers.empty());
  g.Settle(3.8);  // intro 1.8 s + drop-in 1.9 s
  EXPECT_TRUE(g.M().GetIsComplete());
  for (int i = 0; i < 3; ++i) g.M().UseProp(StarPropType::FreshProp, GetRewardType::Coin);
  g.Settle(1);
  g.M().ShowFreshPanel();
  EXPECT_TRUE(g.view.offers.empty());
  EXPECT_EQ(g.view.tips.back(), "TimesUseUp");
}

TEST(StarProps, AnArmedPropIsNotSoldAgainAndIsKeptWithTheSavedGame) {
  for (StarPropType type : {StarPropType::HammerProp, StarPropType::MagicProp}) {
    SCOPED_TRACE(static_cast<int>(type));
    const auto armed = [type](StarManager& m) {
      return type == StarPropType::HammerProp ? m.IsUseHammer() : m.IsUseMagic();
    };
    Game g;
    g.store.SetString("GameCoin", "1000");
    g.OpenSaved(SavedBoard({"GGY.......", "RRB......."}));
    g.M().ShowPropPanel(type);
    ASSERT_TRUE(g.M().BuyProp(type));
    ASSERT_TRUE(armed(g.M()));
    // Armed: neither offered nor sold a second time.
    g.M().ShowPropPanel(type);
    EXPECT_EQ(g.view.offers.size(), 1u);
    EXPECT_FALSE(g.M().BuyProp(type));
    EXPECT_EQ(g.store.GetString("GameCoin"), "700");
    EXPECT_EQ(g.M().PropCount(type), 2);
    // Quitting and continuing keeps the paid use armed.
    g.M().Close();
    Game again;
    again.store = g.store;
    again.store.SetLoad(true);
    again.manager.emplace(again.view, again.store, again.timer, again.rng);
    again.M().Open();
    again.Settle(1);
    EXPECT_TRUE(armed(again.M()));
    EXPECT_EQ(again.M().PropCount(type), 2);
    EXPECT_TRUE(type == StarPropType::HammerProp ? again.view.hammerTip : again.view.colorTip);
    again.Tap(0, 2);
    again.Settle(1);
    if (type == StarPropType::HammerProp) {
      EXPECT_EQ(again.view.blows.size(), 1u);
    } else {
      EXPECT_TRUE(again.view.picker);
    }
    EXPECT_EQ(again.store.GetString("GameCoin"), "700");
  }
}

TEST(StarProps, DisarmingGivesBackWhatWasPaidAndTheNextTapPops) {
  struct Case {
    StarPropType type;
    GetRewardType pay;
    const char* coinsAfter;
  } cases[] = {
      {StarPropType::MagicProp, GetRewardType::Coin, "1000"},
      {StarPropType::MagicProp, GetRewardType::RewardAD, "1000"},
      {StarPropType::HammerProp, GetRewardType::Coin, "1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.pay));
    Game g;
    g.store.SetString("GameCoin", "1000");
    g.OpenSaved(SavedBoard({"GGY.......", "RRB......."}));
    if (c.pay == GetRewardType::Coin) {
      ASSERT_TRUE(g.M().BuyProp(c.type));
    } else {
      g.M().UseProp(c.type, c.pay);
    }
    if (c.type == StarPropType::MagicProp) {
      g.Tap(0, 0);
      ASSERT_TRUE(g.view.picker);
    }
    EXPECT_TRUE(g.M().DisarmProp());
    EXPECT_FALSE(g.M().IsUseMagic() || g.M().IsUseHammer());
    EXPECT_FALSE(g.view.picker);
    EXPECT_FALSE(g.view.colorTip || g.view.hammerTip);
    EXPECT_EQ(g.view.selected, 0u);
    EXPECT_EQ(g.M().PropCount(c.type), 3);
    EXPECT_EQ(g.store.GetString("GameCoin"), c.coinsAfter);
    EXPECT_FALSE(g.store.LoadGame()->ArmedProp);
    EXPECT_FALSE(g.M().DisarmProp());  // nothing armed any more
    g.Tap(0, 0);
    g.Settle(2);
    EXPECT_EQ(g.view.popped.size(), 2u);
  }
}

TEST(StarRestore, Level7Passed) {
  Game g;
  g.OpenSaved(SavedBoard({"RR........"}, 7, 15560, 15600));
  EXPECT_EQ(g.view.placed, 2);
  EXPECT_EQ(g.view.dropped, 0);
  g.Tap(0, 0);
  g.Settle(2);
  EXPECT_EQ(g.M().GetCurLevel(), 8);
  EXPECT_EQ(g.M().GetCurTarget(), 19200);
  EXPECT_EQ(g.M().GetCurScore(), 15600);
}

TEST(StarRestore, MissingOrEmptyRecords) {
  Game none;
  none.store.SetLoad(true);
  none.OpenNew();
  EXPECT_FALSE(none.store.IsLoadData());
  EXPECT_EQ(none.M().GetCurTarget(), 1000);
  EXPECT_EQ(none.view.intros.size(), 1u);

  Game intro;  // saved during an intro: a new board for the saved level, at once
  intro.OpenSaved(SavedBoard({}, 5, 7000, 9000));
  EXPECT_EQ(intro.view.dropped, 100);
  EXPECT_EQ(intro.M().GetCurTarget(), 9000);
  EXPECT_TRUE(intro.view.intros.empty());

  Game dead;  // a restored board without a group of two ends its level at once
  dead.OpenSaved(SavedBoard({"RYRYRY...."}, 1, 2000, 1000));
  dead.Settle(5);
  EXPECT_EQ(dead.view.leftCounts, std::vector<int>{6});
  EXPECT_EQ(dead.M().GetCurLevel(), 2);
}

TEST(StarIdle, HintAfterFiveCalmSecondsShowsTheBiggestGroupOnce) {
  Game g;
  g.OpenNew();
  g.Settle(3.7);  // dropped in
  EXPECT_TRUE(g.view.hintAt.empty());
  g.Settle(5.0);
  ASSERT_EQ(g.view.hintAt.size(), 1u);
  EXPECT_NEAR(g.view.hintAt[0], 8.7, 1e-9);
  EXPECT_EQ(g.view.hint, g.M().Board().BiggestGroup());
  g.Settle(20);
  EXPECT_EQ(g.view.hintAt.size(), 1u);  // once per idle period
  const StarCell lone = g.M().Board().Find(g.view.hint[0])->Cell;
  g.Tap(lone.Row, lone.Col);
  EXPECT_TRUE(g.view.hint.empty());
}

TEST(StarIdle, ArmedPropPausesTheCount) {
  Game g;
  g.OpenNew();
  g.Settle(3.7 + 3.0);
  g.M().UseProp(StarPropType::MagicProp, GetRewardType::Free);
  g.Settle(10);
  EXPECT_TRUE(g.view.hintAt.empty());
  EXPECT_EQ(g.M().PropCount(StarPropType::MagicProp), 3);  // free uses are not counted
}

TEST(StarPreview, HoverShowsTheGroupAndItsWorthOnlyWhenReady) {
  Game g;
  g.OpenSaved(SavedBoard({"GGG.......", "RRY......."}));
  g.M().HoverCell(StarCell{1, 0});
  EXPECT_EQ(g.view.preview.size(), 3u);
  EXPECT_EQ(g.view.previewWorth, 75);
  g.M().HoverCell(StarCell{0, 2});  // a lone star: nothing to preview
  EXPECT_TRUE(g.view.preview.empty());
  g.M().HoverCell(StarCell{0, 0});
  g.Tap(0, 0);
  EXPECT_TRUE(g.view.preview.empty());  // hidden while the board moves
  g.Settle(2);
  EXPECT_EQ(g.view.preview.size(), 2u);  // back once it is calm, for the group now under it
  EXPECT_EQ(g.view.previewWorth, 40);
}

// A hammer bought for 300 on the box's purse; the star game's coins come in through the shared
// failure panel, straight into the purse.
TEST(StarProps, SpendsAndGainsFollowThePurseRule) {
  std::optional<Game> g;
  test::RunPurseTable(
      "star", StarDefs::PropPrice, 25,
      {[&](const std::string& purse) {
         g.emplace();
         g->store.SetString("GameCoin", purse);
         g->OpenSaved(SavedBoard({"GGY.......", "RRB......."}));
       },
       [&] { return g->M().BuyProp(StarPropType::HammerProp); },
       [&] { g->store.CoinPurse().Add(25); }, [&] { return g->store.GetString("GameCoin"); }});
}

// Saves come at the moments the game changes, never from a redraw: entering writes the record
// once, a language switch (which redraws every label) writes nothing, a hammer bought once.
TEST(StarSaves, OnePerChangeAndNoneFromARedraw) {
  Game g;
  g.store.SetString("GameCoin", "300");
  g.OpenSaved(SavedBoard({"GGY.......", "RRB......."}));
  const int entered = g.store.saves;
  EXPECT_LE(entered, 1) << "entering the game";
  g.M().UpdateView();
  EXPECT_EQ(g.store.saves, entered) << "a redraw saves nothing";
  ASSERT_TRUE(g.M().BuyProp(StarPropType::HammerProp));
  EXPECT_EQ(g.store.saves, entered + 1);
}

}  // namespace
}  // namespace gb
