// A bot plays a thousand games with random swipes and undos and checks every swipe against a
// plain model of the slide: tiles conserved, score equal to the merges, one tile per cell, the
// saved record faithful, and the game over exactly when no swipe can change the board.
#include "tests/games_merge/QuietTimer.h"

#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>

#include "games/merge/rules/CompoundManager.h"
#include "tests/games_merge/FakeCompound.h"

namespace gb {
namespace {

using test::Grid;
using test::GridOf;
using test::LineCell;

// The bot picks an entry with dice_.Int(0, 4), whose upper bound is excluded, so the list must
// keep four entries.
constexpr MoveDirection kDirections[] = {MoveDirection::Left, MoveDirection::Right,
                                         MoveDirection::Up, MoveDirection::Down};

// The usual slide-and-merge: each tile goes as far as it can and merges with the first tile it
// meets if equal, mergeable and not itself made in this swipe.
Grid ModelSlide(const Grid& g, MoveDirection md, int& score) {
  Grid out{};
  score = 0;
  for (int k = 0; k < 4; ++k) {
    // Counts the cells already filled from the wall outward, so filled - 1 is the last tile placed
    // and filled is the next free place.
    int filled = 0;
    bool lastMade = false;
    for (int i = 0; i < 4; ++i) {
      Cell from = LineCell(md, k, i);
      int v = g[from.Row][from.Col];
      if (v == 0) continue;
      if (filled > 0) {
        Cell last = LineCell(md, k, filled - 1);
        int& prev = out[last.Row][last.Col];
        // lastMade stops a chain: in 2 2 4 the pair makes a 4, and the 4 behind it must be placed
        // next to it instead of making an 8.
        if (!lastMade && prev == v && v < CompoundDefs::max_num_tile) {
          prev *= 2;
          score += prev;
          lastMade = true;
          continue;
        }
      }
      Cell to = LineCell(md, k, filled++);
      out[to.Row][to.Col] = v;
      // A tile that was just placed may still take a merge. In 2 2 2 2 the third 2 clears the
      // flag, so the fourth merges with it and the line ends as 4 4.
      lastMade = false;
    }
  }
  return out;
}

// Tries all four directions on the model and ignores their scores. It relies on ModelSlide
// returning an equal grid when nothing can move or merge.
bool ModelDead(const Grid& g) {
  int ignored = 0;
  for (MoveDirection md : kDirections) {
    if (ModelSlide(g, md, ignored) != g) return false;
  }
  return true;
}

long long Sum(const Grid& g) {
  long long s = 0;
  for (const auto& row : g) {
    for (int v : row) s += v;
  }
  return s;
}

// Looks at the tile list and not at a grid, because a grid has room for one number per cell and
// could hide a second tile there.
bool OneTilePerCell(const CompoundBoard& b) {
  std::array<bool, 16> taken{};
  for (const BlockNumber& t : b.Tiles()) {
    bool& cell = taken[static_cast<std::size_t>(t.Row * 4 + t.Col)];
    if (cell) return false;
    cell = true;
  }
  return true;
}

CompoundGameData RecordOf(const CompoundManager& game) {
  return CompoundGameData{game.GetCurScore(), game.GetRevocationCount(), game.Board().Snapshot()};
}

// Compares the tiles in list order, so the record has to keep the board's own order. Position and
// number are compared one by one because a board tile also carries an id and a merge mark, which
// the record does not.
bool SavedMatches(const CompoundGameData& saved, const CompoundManager& game) {
  const std::vector<BlockNumber>& tiles = game.Board().Tiles();
  if (saved.CurScore != game.GetCurScore() || saved.RevocationCount != game.GetRevocationCount() ||
      saved.CompoundData.size() != tiles.size()) {
    return false;
  }
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const NumberInfo& s = saved.CompoundData[i];
    if (s.Col != tiles[i].Col || s.Row != tiles[i].Row || s.Num != tiles[i].Num) return false;
  }
  return true;
}

// Plays through the manager's public calls and keeps its own copy of the board an undo should
// bring back. Its checks sit in void methods because a failed ASSERT returns from the method it
// stands in.
class Bot {
 public:
  Bot() {
    // Enough for more undos than the run can use, so that paying with coins is not refused for
    // want of money.
    store_.SetString("GameCoin", "100000000");
    game_.Open();
  }

  void PlayGames(int count) {
    while (games_ < count) {
      if (game_.State() == CompoundDefs::StateOver) {
        FinishDeadBoard();
      } else if (dice_.Int(0, 60) == 0) {
        TryUndo();
      } else {
        Swipe(kDirections[dice_.Int(0, 4)]);
      }
      // A failed ASSERT inside a helper leaves just that helper. Without this test the loop would
      // play on with a broken state and bury the first failure.
      if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
      ASSERT_LT(swipesThisGame_, 50000) << "a random game never ended";
    }
  }

  int games_ = 0;
  long swipes_ = 0, undos_ = 0, offerUndos_ = 0, restores_ = 0;

 private:
  void Swipe(MoveDirection md) {
    const Grid before = GridOf(game_.Board());
    const int scoreBefore = game_.GetCurScore();
    int mergeScore = 0;
    // The expected board and score are worked out before the swipe, while the old board is still
    // there to read.
    const Grid expected = ModelSlide(before, md, mergeScore);
    const bool moves = expected != before;
    // Cleared so that spawned holds nothing but the tile of this swipe.
    view_.ClearMoveRecords();

    game_.Swipe(md);
    ++swipes_;
    ++swipesThisGame_;
    const Grid after = GridOf(game_.Board());

    ASSERT_TRUE(OneTilePerCell(game_.Board()));
    if (moves) {
      ASSERT_EQ(view_.spawned.size(), 1u);
      const test::Spawn& s = view_.spawned[0];
      // The model does not know where the new tile lands, so the cell and number reported to the
      // view are put into its result, after checking that the cell was free.
      Grid withNew = expected;
      ASSERT_EQ(withNew[s.at.Row][s.at.Col], 0) << "the new tile landed on a tile";
      withNew[s.at.Row][s.at.Col] = s.num;
      ASSERT_EQ(after, withNew);
      ASSERT_EQ(Sum(after), Sum(before) + s.num);
      // The undo board changes on a real move alone; a swipe that moves nothing must leave the
      // earlier one in place, which the InfoList check below confirms.
      snapshot_ = before;
    } else {
      ASSERT_TRUE(view_.spawned.empty());
      ASSERT_EQ(after, before);
    }
    ASSERT_EQ(game_.GetCurScore(), scoreBefore + mergeScore);
    ASSERT_EQ(GridOf(game_.InfoList()), snapshot_);
    // A board with a free cell always has a swipe that changes it.
    const bool full = game_.Board().Tiles().size() == 16;
    ASSERT_EQ(game_.State() == CompoundDefs::StateOver, full && ModelDead(after));
    ASSERT_TRUE(store_.saved.has_value());
    ASSERT_TRUE(SavedMatches(*store_.saved, game_));
    if (swipes_ % 1024 == 0) CheckRecordRestores();
    // Lets the slide finish; otherwise the next swipe would be queued instead of played at once
    // and the before and after boards would not match.
    timer_.Advance(CompoundDefs::SlideSeconds);
  }

  // The record survives its binary form and a continue rebuilds the same game.
  void CheckRecordRestores() {
    const nlohmann::json j =
        nlohmann::json::from_cbor(nlohmann::json::to_cbor(store_.saved->ToJson()));
    ASSERT_EQ(CompoundGameData::FromJson(j), store_.saved);
    // The second game gets its own timer, random numbers, view and a copy of the store, so opening
    // it cannot disturb the game being played.
    VirtualTimer timer;
    Rng rng(1);
    test::RecordingView view(timer);
    test::MemoryStore copy = store_;
    // With this flag set, Open continues the saved record instead of dealing a new board.
    copy.loadFlag = true;
    CompoundManager again(view, copy, timer, rng);
    again.Open();
    ASSERT_EQ(RecordOf(again), RecordOf(game_));
    ++restores_;
  }

  void TryUndo() {
    const std::size_t panels = view_.revocationPanels.size();
    game_.OnBackClick();
    // The request may be refused, for instance when no move has been made yet or no undo is left.
    // The game then shows a tip, so an unchanged panel count means there is nothing to take.
    if (view_.revocationPanels.size() == panels) return;
    TakeUndo();
  }

  // Pays with coins or an ad at even odds. Either way the tiles go back, the score stays and one
  // undo is used up.
  void TakeUndo() {
    const int score = game_.GetCurScore();
    const int count = game_.GetRevocationCount();
    const bool coins = dice_.Int(0, 2) == 0;
    if (coins) {
      ASSERT_TRUE(game_.BuyRevocationWithCoins());
    } else {
      game_.OnRevocation(GetRewardType::RewardAD);
    }
    ++undos_;
    ASSERT_EQ(GridOf(game_.Board()), snapshot_);
    ASSERT_EQ(game_.GetCurScore(), score);
    ASSERT_EQ(game_.GetRevocationCount(), count - 1);
    ASSERT_TRUE(game_.IsRevocation());
  }

  void FinishDeadBoard() {
    view_.propPanelAt.clear();
    view_.cryAt.clear();
    // Just past the 1.5 seconds after which a dead board either offers an undo or starts to cry.
    timer_.Advance(1.6);
    if (!view_.propPanelAt.empty() && dice_.Int(0, 2) == 0) {
      game_.ShowRevocationPanel(1);
      ++offerUndos_;
      TakeUndo();
      return;
    }
    // With an offer open the bot has to skip it by hand. Without one the crying figure must
    // already have appeared by itself.
    if (!view_.propPanelAt.empty()) {
      game_.ShowCry();  // skipped
    } else {
      ASSERT_EQ(view_.cryAt.size(), 1u);
    }
    const std::size_t fails = view_.failAt.size();
    timer_.Advance(CompoundDefs::CrySeconds + 0.1);
    ASSERT_EQ(view_.failAt.size(), fails + 1);
    ASSERT_FALSE(store_.saved.has_value());
    // Reached after the failure panel has shown and the record is gone. A restart also drops the
    // undo board, so the bot's copy is emptied with it.
    game_.RestartGame();
    snapshot_ = Grid{};
    swipesThisGame_ = 0;
    ++games_;
  }

  // Members are built in the order they are declared, so the timer, random numbers, view and store
  // must stand above the game that is constructed from them.
  VirtualTimer timer_;
  Rng rng_{20240611};
  // The bot's choices come from their own generator and take no numbers from the game's. Both
  // seeds are fixed, so a failing run can be repeated.
  Rng dice_{99};
  test::RecordingView view_{timer_};
  test::MemoryStore store_;
  CompoundManager game_{view_, store_, timer_, rng_};
  Grid snapshot_{};
  long swipesThisGame_ = 0;
};

TEST(CompoundBot, ThousandRandomGamesKeepTheRules) {
  Bot bot;
  bot.PlayGames(1000);
  EXPECT_EQ(bot.games_, 1000);
  // These lower bounds guard the test itself: if undos were hardly ever taken, the checks in
  // TakeUndo would prove little.
  EXPECT_GT(bot.undos_, 500);
  EXPECT_GT(bot.offerUndos_, 100);
  RecordProperty("swipes", static_cast<int>(bot.swipes_));
  std::printf("bot: %d games, %ld swipes, %ld undos (%ld at game over), %ld restores\n", bot.games_,
              bot.swipes_, bot.undos_, bot.offerUndos_, bot.restores_);
}

}  // namespace
}  // namespace gb
