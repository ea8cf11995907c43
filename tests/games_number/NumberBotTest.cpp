// A bot plays a thousand complete games through the rules (random columns, props and gift
// claims) and checks the board, the score, the end test and the saved record after every turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "FakeNumber.h"
#include "engine/base/Log.h"
#include "games/number/rules/BlockPointUtils.h"

namespace gb::test {
namespace {

// Sanitizers slow the bot's bookkeeping about tenfold, so their builds play fewer games.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kGames = 250;
#else
constexpr int kGames = 1000;
#endif

// Plays random turns and checks the rules after each one. The checks are fatal assertions, which
// need void functions and leave only the function they stand in, so PlayOneGame asks HasFailure
// after each turn to stop the run.
class Bot {
 public:
  // The bot's choices and the game's own draws come from separate generators, seeded with `seed`
  // and `seed + 1`. One Game serves all the rounds, so its purse of 1000000 is not refilled by a
  // new one.
  explicit Bot(std::uint64_t seed) : choices_(seed), game_(std::nullopt, seed + 1, 1000000) {}

  void PlayOneGame() {
    game_.manager.RestartGame();
    game_.timer.RunUntilIdle();
    // The limit of 2000 turns turns an endless game into a failed assertion instead of a hanging
    // test.
    for (int turn = 0; turn < 2000 && !game_.manager.IsOver(); ++turn) {
      PlayTurn();
      if (::testing::Test::HasFailure()) return;
    }
    ASSERT_TRUE(game_.manager.IsOver()) << "a game that never ends";
    ++games;
  }

  // Totals over the bot's whole life; `games` grows only when a game reaches its end. The test
  // compares them with lower bounds to show that each kind of turn was reached.
  int games = 0;
  int turns = 0;
  int cascades = 0;
  int coinsCollected = 0;
  int hammers = 0;
  int refreshes = 0;
  int gifts = 0;

 private:
  NumberManager& M() { return game_.manager; }

  void PlayTurn() {
    game_.view.ClearTurn();
    const int scoreBefore = M().CurScore();
    const int coinsBefore = M().CoinCount();
    bool expectOver = false;
    const int action = choices_.Int(0, 100);
    // A branch that can't run passes its draw on to the next: a draw of 1 with no refreshes left
    // tries the hammer, then the gift, and at last shoots. Shots therefore get more than their 90
    // draws in 100.
    if (action < 4 && M().FreshCount() > 0) {
      ++refreshes;
      if (action < 2) {
        M().BuyProp(NumberPropType::FreshProp);
      } else {
        M().UsePropByAdvert(NumberPropType::FreshProp);
      }
    } else if (action < 8 && M().HammerCount() > 0 && !M().Board().BoardEmpty()) {
      ++hammers;
      M().UsePropByAdvert(NumberPropType::HammerProp);
      M().OnTouchHammer(choices_.Int(0, NumberDefs::RowCount),
                        choices_.Int(0, NumberDefs::ColCount));
      // The random cell may be empty. If the manager still takes input after it, the second touch
      // goes to a cell that surely holds something, as the board was checked to be non-empty.
      if (M().UserCanOperate()) M().OnTouchHammer(AnyBlock().Row, AnyBlock().Col);
    } else if (action < 10 && M().CoinCount() > 0) {
      M().GiftClick();
    } else {
      const int col = choices_.Int(0, NumberDefs::ColCount);
      const Block& foot = M().Board().At(NumberDefs::LowestRow, col);
      // The end test: the foot of the column holds a number of another value.
      expectOver = foot.IsNumber() && foot.Point != M().WaitingPoint();
      // The touch may start over another column; the expectation uses only `col`, where it is
      // released.
      M().OnTouchStart(choices_.Int(0, NumberDefs::ColCount));
      M().OnTouchMove(col);
      M().OnTouchEnd(col);
    }
    game_.timer.RunUntilIdle();
    ++turns;
    if (game_.view.giftPanels > 0) ClaimGift();
    ASSERT_EQ(M().IsOver(), expectOver);
    CheckBoard();
    CheckScore(scoreBefore);
    // A claim has already set the count back to 0, so a coin collected in such a turn is not
    // tallied.
    if (M().CoinCount() > coinsBefore) ++coinsCollected;
    if (M().ComboCount() >= 2) ++cascades;
    if (!M().IsOver()) CheckRecord();
  }

  NumberCell AnyBlock() const {
    for (int r = 0; r < NumberDefs::RowCount; ++r) {
      for (int c = 0; c < NumberDefs::ColCount; ++c) {
        if (!game_.manager.Board().At(r, c).Empty()) return {r, c};
      }
    }
    return {0, 0};
  }

  void ClaimGift() {
    ++gifts;
    // ClearTurn leaves this counter alone; without the reset every later turn would try to claim
    // again.
    game_.view.giftPanels = 0;
    // Both numbers are read first because claiming empties the count. With 5 coins, taking them or
    // closing the panel must add 5, and the advert 5 times GiftAdvertFactor.
    const int before = M().Coins();
    const int claim = M().CoinCount();
    switch (choices_.Int(0, 3)) {
      case 0:
        M().GetCoin();
        ASSERT_EQ(M().Coins(), before + claim);
        break;
      case 1:
        if (M().CanClaimGift()) M().GetFreeCoinReward();
        ASSERT_EQ(M().Coins(), before + claim * NumberDefs::GiftAdvertFactor);
        break;
      default:
        M().CloseGiftPanel();
        ASSERT_EQ(M().Coins(), before + claim);
    }
    ASSERT_EQ(M().CoinCount(), 0);
    game_.timer.RunUntilIdle();
  }

  void CheckBoard() {
    const NumberBoard& b = M().Board();
    ASSERT_TRUE(b.Packed()) << "a block below a gap";
    std::set<BlockId> ids;
    int coins = 0;
    // Runs over TableRows, not RowCount, so that a block stuck in the launcher row is seen.
    for (int r = 0; r < NumberDefs::TableRows; ++r) {
      for (int c = 0; c < NumberDefs::ColCount; ++c) {
        const Block& k = b.At(r, c);
        if (k.Empty()) continue;
        ASSERT_LT(r, NumberDefs::RowCount) << "a block left in the launcher row";
        ASSERT_TRUE(ids.insert(k.id).second) << "one block in two cells";
        if (k.isCoin) {
          ++coins;
        } else {
          // 1 is a power of two as well, hence the separate lower bound.
          ASSERT_TRUE(k.Point >= 2 && IsPowerOfTwo(k.Point)) << k.Point;
        }
      }
    }
    ASSERT_LE(coins, 1);
    ASSERT_GE(M().CoinCount(), 0);
    ASSERT_LE(M().CoinCount(), NumberDefs::GiftCoins);
    // Every block counted into a value has left the board with it.
    for (BlockId id : game_.view.absorbed)
      ASSERT_EQ(ids.count(id), 0u) << "an absorbed block stayed";
    std::set<BlockId> once(game_.view.absorbed.begin(), game_.view.absorbed.end());
    ASSERT_EQ(once.size(), game_.view.absorbed.size()) << "a block absorbed twice";
    if (!M().IsOver()) {
      ASSERT_NE(M().WaitingId(), 0u);
      ASSERT_TRUE(IsPowerOfTwo(M().WaitingPoint()));
      ASSERT_TRUE(M().UserCanOperate());
    }
  }

  void CheckScore(int before) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < game_.view.popups.size(); ++i) {
      // Undoes the combo factor, counting a combo of 0 as 1. A popup of 24 at combo 3 gives 8 and
      // passes; 20 at combo 2 gives 10 and fails. The least is 4, from two 2s.
      const int m = std::max(1, game_.view.popupCombo[i]);
      const int points = game_.view.popups[i];
      ASSERT_EQ(points % m, 0);
      ASSERT_TRUE(IsPowerOfTwo(points / m) && points / m >= 4) << points << " at x" << m;
      sum += points;
    }
    // The 64-bit sum can pass INT32_MAX without overflowing, and the score is expected to stop at
    // that limit.
    ASSERT_EQ(M().CurScore(), std::min<std::int64_t>(before + sum, INT32_MAX));
  }

  void CheckRecord() {
    if (M().Board().BoardEmpty()) return;
    const std::optional<NumberGameData> saved = game_.store.LoadGame();
    ASSERT_TRUE(saved) << "no record at a turn's end";
    ASSERT_EQ(*saved, M().Snapshot()) << "the record lags the turn";
    // A continue restores the same board, waiting block, generator state, coins and uses.
    Store other;
    other.SetString(NumberDefs::GuideKey, "1");
    other.SaveGame(*saved);
    other.SetLoad(true);
    VirtualTimer timer;
    // A seed unlike the game's, so the matching generator below has to come from the record. The
    // timer is never run: Open alone must restore everything.
    Rng rng(1);
    RecordingView view;
    NumberManager restored(view, other, timer, rng);
    restored.Open();
    ASSERT_EQ(restored.Snapshot(), *saved);
    ASSERT_EQ(restored.Generator(), M().Generator());
  }

  Rng choices_;
  Game game_;
};

TEST(NumberBot, ThousandGamesKeepEveryRule) {
  // Every new block writes its log lines; a thousand games of them would drown the test's output.
  engine::SetLogToStderr(false);
  // A fixed seed, so a failing run can be repeated.
  Bot bot(2026);
  for (int i = 0; i < kGames && !HasFailure(); ++i) bot.PlayOneGame();
  EXPECT_EQ(bot.games, kGames);
  // The games were real ones: cascades, coins, props and gifts all happened.
  EXPECT_GT(bot.cascades, 100);
  // These bounds don't scale with kGames, so they must also hold for the shorter sanitizer run.
  EXPECT_GT(bot.coinsCollected, 50);
  EXPECT_GT(bot.hammers, 100);
  EXPECT_GT(bot.refreshes, 100);
  EXPECT_GT(bot.gifts, 0);
  std::printf(
      "bot: %d games, %d turns, %d cascades, %d coins, %d hammers, %d refreshes, %d gifts\n",
      bot.games, bot.turns, bot.cascades, bot.coinsCollected, bot.hammers, bot.refreshes,
      bot.gifts);
}

}  // namespace
}  // namespace gb::test
