// A bot plays whole games through the rules with random legal drops and props on the virtual
// clock, often dropping again while a clearing wave still runs, and checks the game after every
// step against its own bookkeeping. GB_BLOCK_BOT_GAMES sets the number of games (sanitizer runs).
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "FakeBlock.h"
#include "engine/base/Log.h"
#include "games/block/rules/GameOverFlow.h"
#include "games/block/rules/PropCounts.h"

namespace gb::block::test {
namespace {

// Sanitizers slow the bot's bookkeeping about tenfold, so their builds play fewer games unless
// told otherwise.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kDefaultGames = 250;
#else
constexpr int kDefaultGames = 1000;
#endif

// Unset, non-numeric, zero and negative values all end up as n <= 0 and give the default, so "abc"
// or "0" plays kDefaultGames games.
int GamesToPlay() {
  const char* env = std::getenv("GB_BLOCK_BOT_GAMES");
  int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : kDefaultGames;
}

// The inside test must come first, because CellIndex is meant for board cells and the mask is read
// with its result. The anchor itself may lie off the board; just the blocks count.
bool LandsOn(const std::vector<ShapeBlockData>& blocks, Cell anchor, const CellMask& occupied) {
  for (const ShapeBlockData& b : blocks) {
    Cell c{anchor.x + b.X, anchor.y + b.Y};
    if (!IsInsideBoard(c) || occupied.test(CellIndex(c))) return false;
  }
  return true;
}

// The bot's own fit test, over every anchor from which any block could land.
bool FitsAnywhere(const std::vector<ShapeBlockData>& blocks, const CellMask& occupied) {
  for (int ax = -2; ax < 12; ++ax) {
    for (int ay = -2; ay < 12; ++ay) {
      if (LandsOn(blocks, {ax, ay}, occupied)) return true;
    }
  }
  return false;
}

// Points the bot expects for putting `cells` on `occupied`.
int ExpectedGain(CellMask occupied, const std::vector<Cell>& cells) {
  // Indexed by the number of full lines. A longer run of lines gets no bonus, which also keeps the
  // index inside the table. Three cells that finish one row are expected to earn 3 + 10 = 13.
  static const int kBonus[] = {0, 10, 30, 90, 270, 970, 2710};
  for (Cell c : cells) occupied.set(CellIndex(c));
  int lines = 0;
  // Each pass tests row i and column i together, so lines grows by 0, 1 or 2. A cell where a full
  // row and a full column cross counts towards both.
  for (int i = 0; i < 10; ++i) {
    bool row = true, column = true;
    for (int k = 0; k < 10; ++k) {
      row = row && occupied.test(CellIndex({k, i}));
      column = column && occupied.test(CellIndex({i, k}));
    }
    lines += row + column;
  }
  return static_cast<int>(cells.size()) + (lines <= 6 ? kBonus[lines] : 0);
}

// What two boards must share to count as the same game. Shape ids and marks are left out, so
// boards that differ just in those still compare equal.
struct Snapshot {
  std::array<char, kCellCount> cells{};  // colour, or 0 for an empty cell
  std::vector<std::tuple<std::vector<std::pair<int, int>>, std::string, int, int>> tray;
  int score = 0;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Snap(const BlockBoard& board) {
  Snapshot s;
  // Index i stands for x = i / 10 and y = i % 10, so 37 is the cell (3,7). CheckAlways relies on
  // the same order when it reads the view's array, which is filled by CellIndex.
  for (int i = 0; i < kCellCount; ++i) {
    if (const PlacedBlock* b = board.Grid().At({i / 10, i % 10})) s.cells[i] = b->data.BlockId[0];
  }
  for (const TrayShape& t : board.Tray().DicInitShape()) {
    std::vector<std::pair<int, int>> offsets;
    for (const ShapeBlockData& b : t.data.LstShapeBlock) offsets.emplace_back(b.X, b.Y);
    // The first block's id stands for the whole shape, so a tray shape must have at least one
    // block.
    s.tray.emplace_back(offsets, t.data.LstShapeBlock[0].BlockId, t.data.XCount, t.data.YCount);
  }
  s.score = board.GameScore();
  return s;
}

// Plays by repeating Step: one action or game-over answer, then some virtual time, then the
// checks. The bot adds up expectedScore_ itself at each drop or added block, so a wrong score in
// the board or in its events shows up at the next check.
class Bot {
 public:
  // pick_ gets its own seed, so the bot's choices do not draw from the random stream the game
  // uses. With the codec off the store keeps the record itself, and CheckAtRest sends a sample
  // through JSON instead.
  explicit Bot(std::uint64_t seed) : rig_(seed), pick_(seed * 7919 + 1), flow_(rig_.store) {
    rig_.store.codec = false;
  }

  // An ASSERT leaves just the function it stands in, so the loop has to ask for fatal failures
  // itself or it would play on with a broken game.
  void Play(int games) {
    rig_.board.Init();
    StartGame(false);
    while (gamesDone_ < games && !::testing::Test::HasFatalFailure()) Step();
  }

  int GamesDone() const { return gamesDone_; }
  int Drops() const { return drops_; }
  // Counts drops made while a wave was running, not the waves themselves.
  int Waves() const { return overlappingDrops_; }
  long long TotalScore() const { return totalScore_; }
  int Props() const { return props_; }

 private:
  // The recorder's scoreSum and gameOvers run on through all games, so their present values become
  // the new game's starting points. They are read after ResetGame so that whatever it reports
  // belongs to the old game.
  void StartGame(bool restart) {
    if (restart) rig_.board.ResetGame();
    flow_.NewGame();
    counts_ = PropCounts{};
    counts_.MirrorTo(rig_.board);
    expectedScore_ = 0;
    scoreBase_ = rig_.events.scoreSum;
    gameOversSeen_ = rig_.events.gameOvers.size();
    stepsInGame_ = 0;
  }

  // A game over raised while the clock runs is answered at the start of the next step. Until then
  // it stays unseen, which is how CheckAtRest can tell that it has just been raised.
  void Step() {
    ASSERT_LT(++stepsInGame_, 20000) << "a game that never ends";
    if (rig_.events.gameOvers.size() > gameOversSeen_) {
      gameOversSeen_ = rig_.events.gameOvers.size();
      HandleGameOver();
    } else {
      Act();
    }
    // The upper bound of Int is not reached, so about 30 steps in 100 move the clock by 0 to 7
    // times 0.025 s, at most 0.175 s. That can leave a wave half done for the next action to
    // overlap. The other steps run the clock until nothing is pending.
    if (pick_.Int(0, 100) < 30) {
      rig_.timer.Advance(pick_.Int(0, 8) * 0.025);
    } else {
      ASSERT_TRUE(rig_.timer.RunUntilIdle());
    }
    CheckAlways();
    // Marks, refills and game over are judged only once no timer is pending, since a running wave
    // may still change the board or the tray.
    if (!rig_.timer.HasPending()) CheckAtRest();
    ForgetLogs();
  }

  // The recorders keep everything for the short tests; a thousand games need only the counts.
  void ForgetLogs() {
    // gameOvers is not cleared here, because its size is compared with gameOversSeen_. The fault
    // counters and scoreSum must survive too, as CheckAlways reads them.
    rig_.boardView.removals.clear();
    rig_.boardView.sounds.clear();
    rig_.trayView.shown.clear();
    rig_.trayView.greyed.clear();
    rig_.events.after.clear();
    rig_.events.shadows.clear();
    rig_.events.bombs.clear();
    rig_.events.scores.clear();
    rig_.events.clearUps.clear();
    rig_.events.removeEffects.clear();
    rig_.events.addEffects.clear();
  }

  // One roll picks the action, but a branch that cannot be taken passes the roll on. With r = 1
  // and no Remove to grant, Add is tried, then Update, then a bomb, and at last an illegal drop.
  void Act() {
    ShapeTray& tray = rig_.Tray();
    int r = pick_.Int(0, 100);
    lastAction_ = "act " + std::to_string(r);
    // The game page takes no prop while the game-over greying runs.
    if (r < 8 && !tray.CanTouchProp()) return;
    if (r < 3 && counts_.CanGrant(PropType::Remove) && rig_.board.IsPropRemove()) {
      BuyProp(PropType::Remove);
    } else if (r < 6 && counts_.CanGrant(PropType::Add)) {
      BuyProp(PropType::Add);
    } else if (r < 8 && counts_.CanGrant(PropType::Update)) {
      BuyProp(PropType::Update);
    } else if (r < 12 && !MarkedIds().empty()) {
      auto marked = MarkedIds();
      int id = marked[pick_.Int(0, static_cast<int>(marked.size()))];
      // The tray is asked before the purse, because TrySpendCoins takes the coins as it answers.
      // The other order would pay for bombs the tray does not accept.
      if (tray.CanTouchBomb() && flow_.TrySpendCoins(kBombCoinPrice)) {
        ASSERT_TRUE(tray.OnEventUseBomb(id));
        ++props_;
      }
    } else if (r < 18) {
      TryIllegalDrop();
    } else {
      DropSomewhere();
    }
  }

  std::vector<int> MarkedIds() const {
    std::vector<int> ids;
    for (const TrayShape& s : rig_.board.Tray().DicInitShape()) {
      if (s.marked) ids.push_back(s.data.ShapeId);
    }
    return ids;
  }

  std::vector<Cell> CellsWhere(bool occupied) const {
    std::vector<Cell> cells;
    for (int x = 0; x < 10; ++x) {
      for (int y = 0; y < 10; ++y) {
        if (rig_.board.IsEmployMap({x, y}) == occupied) cells.push_back({x, y});
      }
    }
    return cells;
  }

  // The list must not be empty, or there is no index to draw.
  Cell AnyOf(const std::vector<Cell>& cells) {
    return cells[pick_.Int(0, static_cast<int>(cells.size()))];
  }

  // Lists each legal placement of the unmarked shapes and draws one evenly, so a shape with more
  // room is chosen more often. A lone block on an empty board brings 100 choices.
  void DropSomewhere() {
    const auto& waiting = rig_.Tray().DicInitShape();
    const CellMask occupied = rig_.board.Grid().Occupied();
    std::vector<std::pair<int, Cell>> choices;  // shape id, anchor
    for (const TrayShape& s : waiting) {
      if (s.marked) continue;
      // Anchors on the board reach every placement of a catalogue shape (see ShapeDraw tests).
      for (int ax = 0; ax < 10; ++ax) {
        for (int ay = 0; ay < 10; ++ay) {
          if (LandsOn(s.data.LstShapeBlock, {ax, ay}, occupied)) {
            choices.push_back({s.data.ShapeId, {ax, ay}});
          }
        }
      }
    }
    if (choices.empty()) return;  // cells still wait for a wave, or the end is coming
    auto [id, anchor] = choices[pick_.Int(0, static_cast<int>(choices.size()))];
    std::vector<Cell> cells = CellsUnder(rig_.Tray().FindShape(id)->data, anchor.x, anchor.y);
    // Taken before the drop for the size check below it. From three waiting shapes two must
    // remain, but after the last one a refill may follow, so that case is not checked.
    const std::size_t waitingBefore = waiting.size();
    // Worked out before TryDrop, while the grid does not yet hold the new cells.
    expectedScore_ += ExpectedGain(rig_.board.Grid().Occupied(), cells);
    // Asked before the drop, which may start a wave of its own.
    if (rig_.board.IsWaveRunning()) ++overlappingDrops_;
    ASSERT_EQ(rig_.Tray().TryDrop(id, cells), DropResult::Placed);
    ++drops_;
    EXPECT_EQ(rig_.Tray().FindShape(id), nullptr);
    if (waitingBefore > 1) {
      EXPECT_EQ(rig_.Tray().DicInitShape().size(), waitingBefore - 1) << "refilled too early";
    }
  }

  // Anchors from -3 to 12 reach past every edge. A draw that turns out legal is given up and the
  // step does nothing, unless the shape is marked: that one must be refused wherever it is put.
  void TryIllegalDrop() {
    const auto& waiting = rig_.Tray().DicInitShape();
    if (waiting.empty()) return;  // the last shape's wave runs; the refill follows it
    const TrayShape& s = waiting[pick_.Int(0, static_cast<int>(waiting.size()))];
    Cell anchor{pick_.Int(-3, 13), pick_.Int(-3, 13)};
    std::vector<Cell> cells = CellsUnder(s.data, anchor.x, anchor.y);
    bool legal = std::all_of(cells.begin(), cells.end(),
                             [&](Cell c) { return rig_.board.IsValidMapPos(c); });
    if (legal && !s.marked) return;
    const Snapshot before = Snap(rig_.board);
    EXPECT_NE(rig_.Tray().TryDrop(s.data.ShapeId, cells), DropResult::Placed);
    EXPECT_EQ(Snap(rig_.board), before) << "a refused drop changes nothing";
  }

  // Pays with coins when the purse allows, otherwise by advert; either way it counts.
  void BuyProp(PropType type) {
    GetRewardType paid =
        flow_.TrySpendCoins(kPropCoinPrice) ? GetRewardType::Coin : GetRewardType::RewardAD;
    rig_.board.RefreshShape();
    counts_.OnEventPropTimes(type, paid);
    counts_.MirrorTo(rig_.board);
    rig_.Tray().OnEventPropTimes(type, paid);
    // Update arms nothing and is finished here. Remove and Add wait for a press on a cell, which
    // the branches below supply.
    armed_.OnEventPropTimes(type);
    ++props_;
    if (type == PropType::Remove) {
      Cell target = AnyOf(CellsWhere(true));
      // OnPress just names the action and disarms, so the bot has to carry out the hammer blow
      // itself. Removing a block earns no points, so expectedScore_ stays as it is.
      ASSERT_EQ(armed_.OnPress(target, rig_.board), ArmedAction::Hammer);
      rig_.board.PropRemove(target);
    } else if (type == PropType::Add) {
      std::vector<Cell> empty = CellsWhere(false);
      ASSERT_FALSE(empty.empty());
      Cell target = AnyOf(empty);
      ASSERT_EQ(armed_.OnPress(target, rig_.board), ArmedAction::AddBlock);
      // An added block scores like a drop of one cell: 1 point, or 1 + 10 = 11 when it fills the
      // last gap of a single line.
      expectedScore_ += ExpectedGain(rig_.board.Grid().Occupied(), {target});
      ASSERT_TRUE(rig_.Tray().OnEventAddShapeBlock(target));
    }
  }

  // Tries a rescue by prop, then the revive, then settles. The two early returns keep the same
  // game going with its score and step count; only the settlement starts a new one.
  void HandleGameOver() {
    lastAction_ = "game over";
    const int score = rig_.board.GameScore();
    if (flow_.OnGameOver(score, counts_) == GameOverWindow::Rescue && pick_.Int(0, 100) < 80) {
      std::vector<PropType> offers;
      for (PropType t : {PropType::Update, PropType::Remove, PropType::Add}) {
        // Remove is offered only if the board has something for it, as in Act. With no offers left
        // the flow goes on to the score.
        if (counts_.CanGrant(t) && (t != PropType::Remove || rig_.board.IsPropRemove())) {
          offers.push_back(t);
        }
      }
      if (!offers.empty()) {
        BuyProp(offers[pick_.Int(0, static_cast<int>(offers.size()))]);
        return;
      }
    }
    if (flow_.AfterScore() == AfterScoreWindow::Revive) {
      // Reported even when the bot then declines, because showing the window is what uses up the
      // game's one revive.
      flow_.ReviveShown();
      if (pick_.Int(0, 2) == 0) {
        rig_.board.RefreshShape();
        counts_.OnEventPropTimes(PropType::Free, GetRewardType::RewardAD);
        rig_.Tray().OnEventPropTimes(PropType::Free, GetRewardType::RewardAD);
        return;
      }
    }
    // Read before Settle, so the sum below also proves that Settle does not pay the coins in
    // itself. A score of 60 pays 1 coin, 250 pays 2 and 25000 pays 100.
    const int coinsBefore = flow_.Coins();
    SettleResult settled = flow_.Settle();
    EXPECT_EQ(settled.score, score);
    EXPECT_EQ(settled.coins, score < 100 ? 1 : std::min(score / 100, 100));
    EXPECT_FALSE(rig_.store.HasGame()) << "the settlement drops the saved game";
    flow_.AddCoins(settled.coins);
    EXPECT_EQ(flow_.Coins(), coinsBefore + settled.coins);
    totalScore_ += score;
    ++gamesDone_;
    StartGame(true);
  }

  // These hold even in the middle of a wave, because the recording view empties a cell as soon as
  // it is told of the removal, whatever the delay.
  void CheckAlways() {
    ASSERT_EQ(rig_.boardView.faults, 0) << "a cell held two blocks on screen";
    ASSERT_EQ(rig_.trayView.faults, 0) << "the tray held more than three shapes";
    const BlockGrid& grid = rig_.board.Grid();
    for (int i = 0; i < kCellCount; ++i) {
      const PlacedBlock* b = grid.At({i / 10, i % 10});
      const auto& shown = rig_.boardView.shown[i];
      ASSERT_EQ(b != nullptr, shown.has_value()) << "the screen and the board disagree";
      if (b) {
        ASSERT_EQ(b->data.BlockId, shown->BlockId);
      }
    }
    ASSERT_EQ(rig_.board.GameScore(), expectedScore_);
    ASSERT_EQ(rig_.events.scoreSum - scoreBase_, expectedScore_);
  }

  void CheckAtRest() {
    const auto& waiting = rig_.Tray().DicInitShape();
    ASSERT_FALSE(waiting.empty()) << "an empty tray must have been refilled";
    std::set<int> ids, viewIds(rig_.trayView.waiting.begin(), rig_.trayView.waiting.end());
    const CellMask occupied = rig_.board.Grid().Occupied();
    bool anyFits = false;
    for (const TrayShape& s : waiting) {
      ids.insert(s.data.ShapeId);
      // The bot's own fit test decides what the mark should be, so a stale mark fails in either
      // direction.
      bool fits = FitsAnywhere(s.data.LstShapeBlock, occupied);
      anyFits = anyFits || fits;
      ASSERT_EQ(s.marked, !fits) << "shape " << s.data.ShapeId << " marked wrongly";
    }
    ASSERT_EQ(ids, viewIds);
    // Only a game over that no step has answered yet counts here; earlier ones are already in
    // gameOversSeen_.
    const bool overRaised = rig_.events.gameOvers.size() > gameOversSeen_;
    ASSERT_EQ(overRaised, !anyFits) << "game over must come exactly when nothing fits\n"
                                    << Describe();

    // The last save is of the game as it stands whenever a drop was the last change.
    if (!rig_.store.record || lastSaves_ == rig_.store.saves) return;
    lastSaves_ = rig_.store.saves;
    if (!lastChangeWasDrop()) return;
    BlockRig other(1);
    other.store.codec = false;
    other.store.record = rig_.store.record;
    // A save whose number is a multiple of 64 goes through JSON and back first; the others are
    // restored straight from the record.
    if (lastSaves_ % 64 == 0) {
      other.store.record = TetrisGameData::FromJson(rig_.store.record->ToJson());
      ASSERT_EQ(other.store.record, rig_.store.record) << "the codec changed the record";
    }
    // Must be set before Init, which then continues the stored game instead of starting a fresh
    // one.
    other.store.load = true;
    other.board.Init();
    ASSERT_EQ(Snap(other.board), Snap(rig_.board)) << "the saved record restores another game";
  }

  std::string Describe() const {
    std::ostringstream out;
    // Printed from y = 9 down, so row 0 is the bottom line, as in Picture.
    for (int y = 9; y >= 0; --y) {
      for (int x = 0; x < 10; ++x) out << (rig_.board.IsEmployMap({x, y}) ? '#' : '.');
      out << "\n";
    }
    for (const TrayShape& s : rig_.board.Tray().DicInitShape()) {
      out << "shape " << s.data.ShapeId << (s.marked ? " marked" : "") << ":";
      for (const ShapeBlockData& b : s.data.LstShapeBlock) out << " (" << b.X << "," << b.Y << ")";
      out << "\n";
    }
    out << "last action " << lastAction_ << ", game overs " << rig_.events.gameOvers.size()
        << " seen " << gameOversSeen_ << "\n";
    return out.str();
  }

  // Props change the board or tray without a save; only compare right after drops.
  bool lastChangeWasDrop() {
    bool was = propsAtLastSave_ == props_;
    propsAtLastSave_ = props_;
    return was;
  }

  // Must stand before flow_, which is built on this rig's store.
  BlockRig rig_;
  Rng pick_;
  GameOverFlow flow_;
  PropCounts counts_;
  ArmedProp armed_;
  long long expectedScore_ = 0;
  long long scoreBase_ = 0;
  std::size_t gameOversSeen_ = 0;
  int stepsInGame_ = 0;
  int gamesDone_ = 0;
  int drops_ = 0;
  int overlappingDrops_ = 0;
  int props_ = 0;
  int lastSaves_ = 0;
  int propsAtLastSave_ = 0;
  long long totalScore_ = 0;
  std::string lastAction_;
};

TEST(BlockBot, PlaysWholeGamesWithRandomDropsAndProps) {
  engine::SetLogToStderr(false);
  const int games = GamesToPlay();
  // The fixed seed makes a failing run repeat exactly.
  Bot bot(20240611);
  bot.Play(games);
  engine::SetLogToStderr(true);
  std::ostringstream note;
  note << bot.GamesDone() << " games, " << bot.Drops() << " drops (" << bot.Waves()
       << " during a wave), " << bot.Props() << " props, mean score "
       << bot.TotalScore() / std::max(games, 1);
  RecordProperty("summary", note.str());
  std::cout << "[ bot ] " << note.str() << "\n";
  // Without a single overlapping drop the run would not have tested drops during a wave at all.
  EXPECT_GT(bot.Waves(), 0);
}

}  // namespace
}  // namespace gb::block::test
