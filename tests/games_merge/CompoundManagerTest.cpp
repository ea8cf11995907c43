#include "tests/games_merge/QuietTimer.h"

#include "games/merge/rules/CompoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "games/merge/rules/MergeNoteBag.h"
#include "games/merge/rules/PropOfferCountdown.h"
#include "games/merge/rules/SwipeDetector.h"
#include "tests/games_merge/FakeCompound.h"
#include "tests/support/PurseTable.h"

namespace gb {
namespace {

using test::Grid;
using test::GridOf;
using test::TilesOf;

// Row 0 slides left once; afterwards the only free cell takes the new tile and nothing can merge.
const Grid kOneSwipeFromDead = {{{0, 2, 4, 8}, {8, 16, 32, 16}, {2, 4, 8, 2}, {4, 8, 16, 4}}};
// A full checkerboard of 2 and 4: no two neighbours are equal, so no swipe can change it.
const Grid kDead = {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}};

class CompoundManagerTest : public ::testing::Test {
 protected:
  // The screen redraws the purse when it hears the purse changed.
  CompoundManagerTest() {
    store.CoinPurse().onChanged = [this] { game.OnUpdateCoin(); };
  }
  // Opens the screen continuing a saved game that holds `g`.
  void ContinueWith(const Grid& g, int score = 0, int undos = 3) {
    store.saved = CompoundGameData{score, undos, TilesOf(g)};
    store.loadFlag = true;
    game.Open();
  }
  // A key press, then long enough for its slide to finish.
  void Press(MoveDirection md) {
    game.Swipe(md);
    timer.Advance(CompoundDefs::SlideSeconds);
  }
  Grid Board() const { return GridOf(game.Board()); }

  // The game is declared last because it is constructed from the four members above it. The fixed
  // seed makes the random tiles the same on each run.
  VirtualTimer timer;
  Rng rng{7};
  test::RecordingView view{timer};
  test::MemoryStore store;
  CompoundManager game{view, store, timer, rng};
};

TEST_F(CompoundManagerTest, OpeningStartsAFreshGameAndClosingMarksTheLastGame) {
  game.Open();
  EXPECT_EQ(store.GetString("CompoundHighestScore"), "0");
  EXPECT_EQ(game.Board().Tiles().size(), 2u);
  EXPECT_EQ(view.score, 0);
  EXPECT_EQ(view.undoCount, 3);
  EXPECT_NE(std::find(view.stopped.begin(), view.stopped.end(), "HomeBG"), view.stopped.end());
  EXPECT_NE(std::find(view.stopped.begin(), view.stopped.end(), "firework"), view.stopped.end());
  EXPECT_TRUE(game.MainSoundIndex() == 1 || game.MainSoundIndex() == 2);
  // No move has been made yet, so there is no board to go back to and a tip appears instead of the
  // undo panel.
  game.OnBackClick();
  EXPECT_EQ(view.tips, std::vector<std::string>{"ItemTips8"});
  game.Close();
  EXPECT_EQ(store.GetString("lastGame"), "3");
}

TEST_F(CompoundManagerTest, ContinueRestoresScoreUndosAndTilesButNoSnapshot) {
  // Lower than the saved score of 50, so that opening the game has a best score to raise.
  store.SetString("CompoundHighestScore", "20");
  const Grid g = {{{2, 0, 0, 0}, {0, 64, 0, 0}, {0, 0, 0, 0}, {0, 0, 4, 8}}};
  ContinueWith(g, 50, 1);
  // Opening uses the flag up, so a later opening does not continue by accident.
  EXPECT_FALSE(store.loadFlag);
  EXPECT_EQ(Board(), g);
  EXPECT_EQ(game.GetCurScore(), 50);
  EXPECT_EQ(view.undoCount, 1);
  EXPECT_EQ(store.GetString("CompoundHighestScore"), "50");  // the saved score beat the best
  EXPECT_TRUE(game.isGetHigh());
  game.OnBackClick();
  EXPECT_EQ(view.tips, std::vector<std::string>{"ItemTips8"});
}

TEST_F(CompoundManagerTest, ContinueWithoutASavedGameStartsAfresh) {
  store.loadFlag = true;
  game.Open();
  EXPECT_FALSE(store.loadFlag);
  EXPECT_EQ(game.Board().Tiles().size(), 2u);
}

TEST_F(CompoundManagerTest, SwipeThatChangesNothingAddsNoTileButSavesAndKeepsTheSnapshot) {
  // Rows are packed left without equal neighbours; only the last row can go right, once.
  const Grid g = {{{2, 4, 8, 16}, {4, 8, 16, 32}, {2, 4, 8, 16}, {16, 8, 2, 0}}};
  ContinueWith(g);
  // The last row becomes _ 16 8 2 and the new tile fills its gap. The board is now full but not
  // over, because the 8s at (2,2) and (3,2) touch, so it still takes the next swipe.
  Press(MoveDirection::Right);
  ASSERT_EQ(game.InfoList(), TilesOf(g));
  const Grid moved = Board();
  view.ClearMoveRecords();
  const int saves = store.saves;

  Press(MoveDirection::Right);
  EXPECT_EQ(Board(), moved);
  EXPECT_TRUE(view.spawned.empty());
  EXPECT_TRUE(view.sounds.empty());
  // The swipe changed nothing and still wrote the record once.
  EXPECT_EQ(store.saves, saves + 1);
  EXPECT_EQ(game.InfoList(), TilesOf(g));  // still the board before the last real move

  // After an undo, a swipe that changes nothing still ends the undo's turn.
  game.OnRevocation(GetRewardType::Free);
  ASSERT_TRUE(game.IsRevocation());
  // The board put back is packed to the left without equal neighbours, so this swipe cannot move
  // anything.
  Press(MoveDirection::Left);
  EXPECT_EQ(Board(), g);
  EXPECT_FALSE(game.IsRevocation());
  EXPECT_EQ(game.GetRevocationCount(), 3);  // the free undo cost nothing
}

TEST_F(CompoundManagerTest, UndoRestoresTheTilesButNotTheScore) {
  const Grid g = {{{2, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
  ContinueWith(g, 100);
  Press(MoveDirection::Left);
  // The two 2s make a 4, which adds 4 to the starting 100. The undo below takes back the merge but
  // not these points.
  ASSERT_EQ(game.GetCurScore(), 104);
  const int saves = store.saves;

  game.OnBackClick();
  EXPECT_EQ(view.revocationPanels, std::vector<int>{0});
  game.OnRevocation(GetRewardType::Coin);
  EXPECT_EQ(Board(), g);
  EXPECT_EQ(game.GetCurScore(), 104);
  EXPECT_EQ(store.GetString("CompoundHighestScore"), "104");
  EXPECT_EQ(game.GetRevocationCount(), 2);
  EXPECT_EQ(view.undoCount, 2);
  EXPECT_EQ(store.saves, saves + 1);  // a later visit continues the board put back
  ASSERT_TRUE(store.saved.has_value());
  EXPECT_EQ(store.saved->CompoundData.size(), TilesOf(g).size());
  EXPECT_EQ(store.saved->RevocationCount, 2);

  // A second undo straight after the first is refused with a tip of its own, although two are
  // left, because no swipe has come in between.
  game.OnBackClick();
  EXPECT_EQ(view.tips, std::vector<std::string>{"ItemTips7"});
}

TEST_F(CompoundManagerTest, UndoPanelRefusesWhenNoUndoIsLeft) {
  ContinueWith({{{2, 2, 0, 0}}}, 0, 0);
  // This merge provides a board to go back to, so the empty undo count is the one reason left for
  // a refusal.
  Press(MoveDirection::Left);
  game.OnBackClick();
  EXPECT_TRUE(view.revocationPanels.empty());
  EXPECT_EQ(view.tips, std::vector<std::string>{"TimesUseUp"});
}

TEST_F(CompoundManagerTest, EveryEffectiveSwipeAddsOneTileOnTheEdgeOppositeItAndOneNote) {
  game.Open();
  for (int i = 0; i < 400; ++i) {
    // A finished board takes no swipes, so the run goes on with a new one.
    if (game.State() == CompoundDefs::StateOver) game.RestartGame();
    const auto md = static_cast<MoveDirection>(rng.Int(0, 4));
    const Grid before = Board();
    view.ClearMoveRecords();
    Press(md);
    // Judged by what the view was told about slides and merges, not by the grid, so the test also
    // catches a move that was never shown.
    const bool moved = !view.merges.empty() || view.slides > 0;
    ASSERT_EQ(view.spawned.size(), moved ? 1u : 0u);
    ASSERT_EQ(view.sounds.size(), moved ? 1u : 0u);
    if (!moved) {
      EXPECT_EQ(Board(), before);
      continue;
    }
    const Cell at = view.spawned[0].at;
    EXPECT_TRUE(view.spawned[0].num == 2 || view.spawned[0].num == 4);
    // The note must come from the tune that is playing: its name starts with the tune's index and
    // an underscore.
    EXPECT_EQ(view.sounds[0].substr(0, 2), std::to_string(game.MainSoundIndex()) + "_");
    switch (md) {
      // A swipe to the left packs tiles against column 0, so the new one enters at column 3. The
      // other directions mirror this.
      case MoveDirection::Left:
        EXPECT_EQ(at.Col, 3);
        break;
      case MoveDirection::Right:
        EXPECT_EQ(at.Col, 0);
        break;
      case MoveDirection::Up:
        EXPECT_EQ(at.Row, 3);
        break;
      case MoveDirection::Down:
        EXPECT_EQ(at.Row, 0);
        break;
    }
  }
}

TEST_F(CompoundManagerTest, DeadBoardGreysTileByTileAndOffersAnUndoAfterOneAndAHalfSeconds) {
  ContinueWith(kOneSwipeFromDead);
  // Row 0 becomes 2 4 8 and the new tile fills column 3 with a 2 or a 4. Neither equals the 8
  // beside it or the 16 below, so the board is dead whichever is drawn.
  game.Swipe(MoveDirection::Left);
  ASSERT_EQ(game.State(), CompoundDefs::StateOver);
  const int saves = store.saves;
  game.Swipe(MoveDirection::Right);  // the board takes no swipe while it greys
  // An unchanged save count shows that the swipe was ignored, since an accepted one would have
  // saved.
  EXPECT_EQ(store.saves, saves);

  timer.Advance(1.49);
  // The greying and the offer overlap: at 1.49 seconds two tiles are still to go, and the offer
  // opens at 1.5 without waiting for them.
  EXPECT_EQ(view.greyed.size(), 14u);
  EXPECT_TRUE(view.propPanelAt.empty());
  timer.Advance(0.02);
  // The view notes the time at which the timer step fell due, so the value is 1.5 and not the 1.51
  // that the clock has reached.
  EXPECT_EQ(view.propPanelAt, std::vector<double>{1.5});
  timer.Advance(1.0);
  EXPECT_EQ(view.greyed.size(), 16u);
  EXPECT_TRUE(view.cryAt.empty());

  // Letting the offer run out: the crying figure, then the failure panel, and the game is gone.
  const double opened = timer.Now();
  // Runs on the same timer as the game, so one Advance moves both the offer and what follows it.
  PropOfferCountdown countdown(timer);
  std::vector<int> seconds;
  // When the time is up the countdown calls ShowCry, the same call that a skipped offer makes.
  countdown.Start([&](int s) { seconds.push_back(s); }, [&] { game.ShowCry(); });
  timer.Advance(5.99);
  EXPECT_TRUE(view.cryAt.empty());
  // Brings the total to 8.49 seconds after the offer was started: the cry comes at 6 and the
  // failure panel 2 seconds later, at 8.
  timer.Advance(2.5);
  EXPECT_EQ(seconds, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  ASSERT_EQ(view.cryAt.size(), 1u);
  EXPECT_DOUBLE_EQ(view.cryAt[0], opened + 6.0);
  ASSERT_EQ(view.failAt.size(), 1u);
  EXPECT_DOUBLE_EQ(view.failAt[0], opened + 6.0 + 2.0);
  EXPECT_EQ(view.cryHidden, 1);
  // By the time the failure panel has shown, the record is deleted, so a lost game cannot be
  // continued.
  EXPECT_FALSE(store.saved.has_value());
}

TEST_F(CompoundManagerTest, DeadBoardWithoutAnUndoLeftCriesAtOnce) {
  ContinueWith(kOneSwipeFromDead, 0, 0);
  game.Swipe(MoveDirection::Left);
  // Long enough for both steps: the cry at 1.5 seconds and the failure panel at 3.5.
  timer.Advance(4.0);
  EXPECT_TRUE(view.propPanelAt.empty());
  EXPECT_EQ(view.cryAt, std::vector<double>{1.5});
  EXPECT_EQ(view.failAt, std::vector<double>{3.5});
}

TEST_F(CompoundManagerTest, DeadBoardContinuedWithoutSnapshotOffersNoUndo) {
  // Three undos are left here, so the missing earlier board is the sole reason that no offer
  // appears.
  ContinueWith(kDead);
  game.Swipe(MoveDirection::Up);  // changes nothing, so there is still no snapshot
  timer.Advance(4.0);
  EXPECT_TRUE(view.propPanelAt.empty());
  EXPECT_EQ(view.failAt.size(), 1u);
  EXPECT_EQ(Board(), kDead);
}

TEST_F(CompoundManagerTest, UndoBoughtFromTheGameOverOfferBringsTheBoardBack) {
  store.SetString("GameCoin", "299");
  ContinueWith(kOneSwipeFromDead);
  game.Swipe(MoveDirection::Left);
  timer.Advance(1.55);
  ASSERT_EQ(view.propPanelAt.size(), 1u);

  game.ShowRevocationPanel(1);
  EXPECT_EQ(view.revocationPanels, std::vector<int>{1});
  EXPECT_EQ(game.State(), CompoundDefs::StateWaiting);
  EXPECT_TRUE(game.IsCoinShort());
  EXPECT_FALSE(game.BuyRevocationWithCoins());
  EXPECT_EQ(view.tips, std::vector<std::string>{"GoldCoinNoEnough"});
  EXPECT_EQ(store.GetString("GameCoin"), "299");

  game.ShowPropPanel();  // the undo panel closed: back to the offer, the board waits again
  EXPECT_EQ(game.State(), CompoundDefs::StateOver);
  store.CoinPurse().Add(1);  // bought in the shop
  EXPECT_FALSE(game.IsCoinShort());
  game.ShowRevocationPanel(1);
  EXPECT_TRUE(game.BuyRevocationWithCoins());
  EXPECT_EQ(store.GetString("GameCoin"), "0");
  EXPECT_EQ(view.coins, 0);
  EXPECT_EQ(Board(), kOneSwipeFromDead);
  EXPECT_EQ(game.GetRevocationCount(), 2);
  EXPECT_TRUE(view.greyed.empty());
  timer.Advance(5.0);  // the last tile's grey step was dropped with the greyed tiles
  EXPECT_TRUE(view.greyed.empty());
  Press(MoveDirection::Left);  // the game goes on
  EXPECT_EQ(store.saves, 3);   // the dead board, the board the undo put back, the next swipe
  EXPECT_EQ(game.Board().Tiles().size(), 16u);
}

// The undo button still works while the dead board greys: the undo cancels the greying and the
// board takes swipes again; nothing of the game over comes later, and a later visit continues the
// board as it was put back.
TEST_F(CompoundManagerTest, UndoTakenWhileTheBoardGreysReturnsTheBoardToPlay) {
  ContinueWith(kOneSwipeFromDead);
  game.Swipe(MoveDirection::Left);
  // Well inside the 1.5 seconds before the offer, so some greying steps and the offer itself are
  // still pending when the undo is taken.
  timer.Advance(0.5);
  ASSERT_EQ(game.State(), CompoundDefs::StateOver);
  game.OnBackClick();
  ASSERT_EQ(view.revocationPanels, std::vector<int>{0});
  game.OnRevocation(GetRewardType::RewardAD);
  EXPECT_EQ(Board(), kOneSwipeFromDead);
  EXPECT_EQ(game.State(), CompoundDefs::StateWaiting);
  ASSERT_TRUE(store.saved.has_value());
  EXPECT_EQ(store.saved->CompoundData.size(), TilesOf(kOneSwipeFromDead).size());

  // Long past the moment at which the offer or the failure panel would have come if the undo had
  // left their steps running.
  timer.Advance(5.0);
  EXPECT_TRUE(view.propPanelAt.empty()) << "the cancelled greying offers nothing";
  EXPECT_TRUE(view.failAt.empty());
  Press(MoveDirection::Left);
  EXPECT_NE(Board(), kOneSwipeFromDead) << "the board takes swipes again";
  // The swipe led back to the dead board, and this wait passes the 1.5 seconds once more.
  timer.Advance(1.6);
  EXPECT_EQ(view.propPanelAt.size(), 1u) << "and a new dead end is offered an undo again";
}

TEST_F(CompoundManagerTest, OneTouchSwipesOnceAndTheNextTouchSwipesAgain) {
  game.Open();
  const int saves = store.saves;
  game.OntouchStart({0, 0});
  // 30 units are too short for a swipe, so nothing is saved yet.
  game.OnTouchMove({30, 0});
  EXPECT_EQ(store.saves, saves);
  game.OnTouchMove({60, 0});
  // Long enough to be a swipe upward by itself, but this touch has already been used for one and
  // the rest of its path is ignored.
  game.OnTouchMove({60, 200});
  EXPECT_EQ(store.saves, saves + 1);
  game.OnTouchEnd();
  timer.Advance(1.0);
  game.OntouchStart({0, 0});
  game.OnTouchMove({0, -80});
  EXPECT_EQ(store.saves, saves + 2);
  game.OnTouchEnd();
  timer.Advance(1.0);
  // A key between touches must not block the next touch.
  Press(MoveDirection::Left);
  game.OntouchStart({0, 0});
  game.OnTouchMove({0, 80});
  // Four saves in all: three touches and the key between them.
  EXPECT_EQ(store.saves, saves + 4);
}

// One axis by itself has to pass 50: 51 counts, but 50 and 50 do not, although the diagonal is
// about 70.7 long. Equal lengths go to the vertical axis, so 60 and 60 is Up. Positive y points
// up.
TEST(CompoundSwipe, DetectsTheDominantAxisPastTheThreshold) {
  struct Case {
    engine::Vec2 to;
    std::optional<MoveDirection> md;
  };
  const Case cases[] = {
      {{51, 0}, MoveDirection::Right},  {{-51, 10}, MoveDirection::Left},
      {{10, -51}, MoveDirection::Down}, {{0, 51}, MoveDirection::Up},
      {{50, 50}, std::nullopt},         {{40, -30}, std::nullopt},
      {{60, 60}, MoveDirection::Up},    {{-70, -60}, MoveDirection::Left},
  };
  for (const Case& c : cases) {
    // Both points are shifted by 100, so the result has to come from the difference and not from
    // the end position.
    EXPECT_EQ(DetectSwipe({100, 100}, {100 + c.to.x, 100 + c.to.y}), c.md)
        << c.to.x << "," << c.to.y;
  }
}

TEST_F(CompoundManagerTest, KeysPressedWhileTilesSlideAreQueuedUpToTwo) {
  ContinueWith({{{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
  const int saves = store.saves;
  // Played at once, which starts the slide; the next two swipes wait in the queue and the fourth
  // finds it full.
  game.Swipe(MoveDirection::Right);
  game.Swipe(MoveDirection::Left);
  game.Swipe(MoveDirection::Up);
  game.Swipe(MoveDirection::Down);  // beyond the queue: dropped
  EXPECT_EQ(store.saves, saves + 1);
  EXPECT_TRUE(game.InputGated());
  EXPECT_EQ(game.QueuedSwipes(), 2u);
  // Still within the first slide, so no queued swipe may have run yet.
  timer.Advance(0.19);
  EXPECT_EQ(store.saves, saves + 1);
  timer.Advance(1.0);
  // One save for the first swipe and one for each of the two queued ones. The dropped swipe would
  // have made a fourth.
  EXPECT_EQ(store.saves, saves + 3);
  EXPECT_FALSE(game.InputGated());
}

TEST_F(CompoundManagerTest, RestartStartsOverKeepingTheBestAndTheSavedGame) {
  ContinueWith({{{2, 2, 0, 0}, {4, 4, 0, 0}}}, 10, 1);
  // Merges 2 2 into 4 and 4 4 into 8, so the score goes from 10 to 22, which is the best score
  // expected below.
  Press(MoveDirection::Left);
  ASSERT_TRUE(game.isGetHigh());
  game.RestartGame();
  EXPECT_EQ(game.GetCurScore(), 0);
  EXPECT_EQ(view.score, 0);
  EXPECT_EQ(game.GetRevocationCount(), 3);
  EXPECT_FALSE(game.isGetHigh());
  EXPECT_EQ(store.GetString("CompoundHighestScore"), "22");
  EXPECT_EQ(game.Board().Tiles().size(), 2u);
  // Restarting in mid-game does not delete the record; that happens when a game is lost.
  EXPECT_EQ(store.deletes, 0);
  // The last game's board must not come back through an undo.
  game.OnBackClick();
  EXPECT_EQ(view.tips, std::vector<std::string>{"ItemTips8"});
}

TEST_F(CompoundManagerTest, CoinsAreStoredAsDecimalTextAndBadTextReadsAsZero) {
  store.SetString("GameCoin", "abc");
  engine::LogCapture log;
  store.CoinPurse().Add(500);
  EXPECT_TRUE(log.ContainsError("GameCoin"));
  EXPECT_EQ(store.GetString("GameCoin"), "500");
  EXPECT_EQ(store.GetString("GameCoin.unreadable"), "abc");
  EXPECT_EQ(view.coins, 500);
}

// Eleven draws must give the eleven notes in any order, and so must the next two rounds from the
// same bag.
TEST(CompoundNotes, EveryNoteSoundsOnceBeforeTheBagRefills) {
  Rng rng(3);
  MergeNoteBag bag;
  std::vector<std::string> expected;
  for (int n = 1; n <= 11; ++n) expected.push_back("2_" + std::to_string(n));
  // Sorted as text, where 2_10 comes before 2_2. Both lists are sorted the same way, so the
  // comparison ignores the order of the draws.
  std::sort(expected.begin(), expected.end());
  for (int round = 0; round < 3; ++round) {
    std::vector<std::string> heard;
    for (int i = 0; i < 11; ++i) heard.emplace_back(bag.Next(2, rng));
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, expected);
  }
}

// The ring loses 0.3 of its fill per second: 0.7 is left after 1 second and about 0.01 after 3.3.
// At 3.34 the sum would fall below zero, so the fill is held at 0 from there on. The offer itself
// runs for 6 seconds, so the ring is empty well before it ends.
TEST(CompoundOffer, RingEmptiesAfterAboutThreeAndAThirdSeconds) {
  EXPECT_FLOAT_EQ(PropOfferCountdown::RingFill(0.0), 1.0f);
  EXPECT_FLOAT_EQ(PropOfferCountdown::RingFill(1.0), 0.7f);
  EXPECT_GT(PropOfferCountdown::RingFill(3.3), 0.0f);
  EXPECT_FLOAT_EQ(PropOfferCountdown::RingFill(3.34), 0.0f);
  EXPECT_FLOAT_EQ(PropOfferCountdown::RingFill(9.0), 0.0f);
}

// An undo bought for 300 from the game-over offer on the box's purse; the merge's coins come in
// through the shared failure panel, straight into the purse.
TEST_F(CompoundManagerTest, SpendsAndGainsFollowThePurseRule) {
  test::RunPurseTable(
      "merge", CompoundDefs::RevocationPrice, 25,
      {[&](const std::string& purse) {
         store.SetString("GameCoin", purse);
         store.saved = CompoundGameData{0, 3, TilesOf(kOneSwipeFromDead)};
         store.loadFlag = true;
         game.Open();
         game.Swipe(MoveDirection::Left);
         timer.Advance(1.55);
         game.ShowRevocationPanel(1);
       },
       [&] { return game.BuyRevocationWithCoins(); }, [&] { store.CoinPurse().Add(25); },
       [&] { return store.GetString("GameCoin"); }});
}

}  // namespace
}  // namespace gb
