// The board: fit test, drops, line bonus, the clearing wave and its timing, the hammer.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "FakeBlock.h"
#include "games/block/rules/LineClear.h"

namespace gb::block::test {
namespace {

// Positions in ShapeConfig::LstShape(), so they must follow any change in the order of that table.
constexpr int kSquare = 0, kFiveBarH = 8, kSquare3 = 26;

bool Occupied(const BlockBoard& b, Cell c) {
  return b.IsEmployMap(c);
}

// Picture lists rows from the top down, so the last string is row 0. The bar's anchor is its
// middle block: dropped at (4, 0) it covers (2..6, 0).
TEST(BlockBoard, FiveBarCompletingRowAndTwoColumnsScores95AndClearsAllThree) {
  BlockRig rig;
  // Row 0 waits for (2..6, 0); columns 2 and 6 wait for their bottom cell.
  rig.StartWith(Picture({"..#...#...", "..#...#...", "..#...#...", "..#...#...", "..#...#...",
                         "..#...#...", "..#...#...", "..#...#...", "..#...#...", "##.....###"}),
                {kFiveBarH, kSquare, kSquare});
  ASSERT_EQ(rig.Drop(rig.WaitingId(0), {4, 0}), DropResult::Placed);

  ASSERT_EQ(rig.events.scores.size(), 1u);
  // Five points for the five blocks placed plus the 90 bonus for three lines.
  EXPECT_EQ(rig.events.scores[0].points, 95);
  EXPECT_EQ(rig.events.scores[0].pos, (Cell{4, 0}));
  EXPECT_EQ(rig.board.GameScore(), 95);
  EXPECT_EQ(rig.events.clearUps, std::vector<int>{3});
  EXPECT_EQ(rig.boardView.Count("eat_star"), 1);
  // Step 0 empties the placed span at once; the row's ends wait for the wave.
  EXPECT_FALSE(Occupied(rig.board, {4, 0}));
  EXPECT_TRUE(Occupied(rig.board, {0, 0}));
  EXPECT_TRUE(rig.events.after.empty());

  rig.timer.Advance(0.5);
  EXPECT_EQ(rig.board.Grid().OccupiedCount(), 0);
  EXPECT_EQ(rig.boardView.faults, 0) << "each cell is removed once";
  // The row has ten cells. Each column adds nine, because its bottom cell is already counted in
  // the row.
  EXPECT_EQ(rig.boardView.removals.size(), 10u + 9u + 9u);
}

TEST(BlockBoard, WaveEndsElevenStepsLaterThenFinishesTheDropAndSaves) {
  BlockRig rig;
  rig.StartWith(Picture({"#########."}), {kSquare, kSquare, kSquare});
  int saves = rig.store.saves;
  ASSERT_EQ(rig.Drop(rig.WaitingId(0), {9, 0}), DropResult::Placed);
  EXPECT_EQ(rig.events.scores.at(0).points, 1 + 10);
  EXPECT_TRUE(rig.events.clearUps.empty()) << "one line shows no praise";

  // The wave runs from x = 9 to the left, one cell per 0.03 s; (0, 0) falls at the 9th widening.
  rig.timer.Advance(0.03 * 8 + 0.001);
  // Step 0 took x = 9 and eight widenings took x = 8 down to 1. The extra 0.001 s keeps rounding
  // from leaving the eighth one undone.
  EXPECT_TRUE(Occupied(rig.board, {0, 0}));
  EXPECT_FALSE(Occupied(rig.board, {1, 0}));
  rig.timer.Advance(0.03);
  EXPECT_FALSE(Occupied(rig.board, {0, 0}));
  EXPECT_TRUE(rig.events.after.empty());
  EXPECT_EQ(rig.store.saves, saves);

  // Advance takes a duration, so the time already passed is subtracted to stop just after 0.33 s,
  // which is 11 steps of 0.03 s.
  rig.timer.Advance(0.33 - rig.timer.Now() + 1e-9);
  ASSERT_EQ(rig.events.after.size(), 1u);
  EXPECT_NEAR(rig.events.after[0].second, 0.33, 1e-9);
  // The drop that started the wave is saved when the wave ends, not when the block lands.
  EXPECT_EQ(rig.store.saves, saves + 1);
  EXPECT_EQ(rig.events.lastEmoji, 100);
}

TEST(BlockBoard, DuringAWaveOnlyCellsItHasEmptiedTakeANewDrop) {
  BlockRig rig;
  rig.StartWith(Picture({"#########."}), {kSquare, kSquare, kSquare});
  ASSERT_EQ(rig.Drop(rig.WaitingId(0), {9, 0}), DropResult::Placed);
  rig.timer.Advance(0.07);  // (7..9, 0) are empty again
  // The wave has not reached (0, 0), so its block still blocks. The shape stays in the tray for
  // the next try.
  EXPECT_EQ(rig.Drop(rig.WaitingId(0), {0, 0}), DropResult::Blocked);
  ASSERT_EQ(rig.Drop(rig.WaitingId(0), {8, 0}), DropResult::Placed);
  rig.timer.RunUntilIdle();
  EXPECT_TRUE(Occupied(rig.board, {8, 0}));
  // The one block left is the new one: the wave does not come back for a cell it has already
  // emptied.
  EXPECT_EQ(rig.board.Grid().OccupiedCount(), 1);
  EXPECT_EQ(rig.boardView.faults, 0);
}

TEST(BlockBoard, OverlappingWavesNeverTakeABlockDroppedAfterThem) {
  BlockRig rig;
  // Row 0 waits for (9, 0), column 0 for (0, 1); (0, 0) lies on both.
  rig.StartWith(Picture({"#", "#", "#", "#", "#", "#", "#", "#", ".", "#########."}),
                {kSquare, kSquare, kSquare});
  ASSERT_EQ(rig.Drop(rig.WaitingId(0), {9, 0}), DropResult::Placed);  // row 0 clears leftward
  rig.timer.Advance(0.01);
  ASSERT_EQ(rig.Drop(rig.WaitingId(0), {0, 1}), DropResult::Placed);  // column 0, via (0, 0)
  // The column's wave started at 0.01 s, so it takes (0, 0) at 0.04 s; the clock now stands at
  // 0.05 s, long before the row's wave gets there.
  rig.timer.Advance(0.04);
  ASSERT_FALSE(Occupied(rig.board, {0, 0})) << "the column's wave got there first";
  ASSERT_EQ(rig.Drop(rig.WaitingId(0), {0, 0}), DropResult::Placed);

  rig.timer.RunUntilIdle();  // the row's wave reaches (0, 0) at 0.27 s
  // The row's wave must skip this cell: the block it was meant to take is gone, and the one there
  // now came later.
  EXPECT_TRUE(Occupied(rig.board, {0, 0}));
  EXPECT_EQ(rig.board.Grid().OccupiedCount(), 1);
  // Two drops of one block that completed a line, 1 + 10 each, then one plain block. The shared
  // cell does not lessen either bonus.
  EXPECT_EQ(rig.board.GameScore(), 11 + 11 + 1);
  EXPECT_EQ(rig.boardView.faults, 0);
}

TEST(BlockBoard, SaveDuringAWaveLeavesOutTheCellsItWillEmpty) {
  BlockRig rig;
  rig.StartWith(Picture({"#########."}), {kSquare, kSquare, kSquare});
  ASSERT_EQ(rig.Drop(rig.WaitingId(0), {9, 0}), DropResult::Placed);
  rig.timer.Advance(0.01);
  // This drop completes no line, so it is saved while the first drop's wave is still running.
  ASSERT_EQ(rig.Drop(rig.WaitingId(0), {5, 5}), DropResult::Placed);  // saves at once

  auto saved = rig.store.LoadGame();
  ASSERT_TRUE(saved);
  // Nine blocks of row 0 are still on the board at this moment but are left out. Their line is
  // already paid for in CurScore, so loading them would allow it to be scored twice.
  ASSERT_EQ(saved->MapData.size(), 1u);
  EXPECT_EQ(saved->MapData[0].X, 5);
  EXPECT_EQ(saved->PlaceData.size(), 1u);
  EXPECT_EQ(saved->CurScore, 11 + 1);
}

TEST(BlockBoard, LineBonusGrowsWithLinesAndStopsAtSix) {
  struct Case {
    int lines, bonus;
    // Empty where no praise is shown: for no line, for one line, and for counts past the table.
    std::optional<ClearUpType> praise;
  };
  const Case cases[] = {{0, 0, std::nullopt},
                        {1, 10, std::nullopt},
                        {2, 30, ClearUpType::Good},
                        {3, 90, ClearUpType::Great},
                        {4, 270, ClearUpType::Perfect},
                        {5, 970, ClearUpType::Unbelievable},
                        {6, 2710, ClearUpType::Amazing},
                        {7, 0, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetRemoveScore(c.lines), c.bonus) << c.lines;
    EXPECT_EQ(PraiseFor(c.lines), c.praise) << c.lines;
  }
}

TEST(BlockBoard, FitTestNeedsARoomOfTheShapesOwnForm) {
  // Builds the mask from the other side: every cell is set as occupied, then the listed ones are
  // opened.
  auto blockedExcept = [](const std::vector<Cell>& free) {
    CellMask m;
    m.set();
    for (Cell c : free) m.reset(CellIndex(c));
    return m;
  };
  auto rect = [](int x0, int y0, int w, int h) {
    std::vector<Cell> cells;
    for (int x = x0; x < x0 + w; ++x) {
      for (int y = y0; y < y0 + h; ++y) cells.push_back({x, y});
    }
    return cells;
  };
  const auto& shapes = ShapeConfig::LstShape();
  const auto& square3 = shapes[kSquare3].LstShapeBlock;
  // Entry 7 is the upright bar of five, the counterpart of the lying bar at kFiveBarH.
  const auto& fiveBarV = shapes[7].LstShapeBlock;
  EXPECT_TRUE(FitsSomewhere(square3, blockedExcept(rect(7, 7, 3, 3)))) << "corner room";
  EXPECT_TRUE(FitsSomewhere(square3, blockedExcept(rect(0, 0, 3, 3))));
  EXPECT_FALSE(FitsSomewhere(square3, blockedExcept(rect(4, 4, 3, 2))));
  // Sixteen free cells are more than the nine needed, but the room is two high: the form decides,
  // not the count.
  EXPECT_FALSE(FitsSomewhere(square3, blockedExcept(rect(0, 0, 8, 2))));
  // Exactly five cells, up to the top edge of the board, so the last possible position has to be
  // tried too.
  EXPECT_TRUE(FitsSomewhere(fiveBarV, blockedExcept(rect(0, 5, 1, 5))));
  EXPECT_FALSE(FitsSomewhere(fiveBarV, blockedExcept(rect(0, 0, 1, 4))));
  EXPECT_FALSE(FitsSomewhere(fiveBarV, blockedExcept(rect(0, 0, 4, 4))));
}

TEST(BlockBoard, DropFailsAsAWholeWhenOneBlockIsOffTheBoardOrOnABlock) {
  BlockRig rig;
  rig.StartWith({{5, 5}}, {kFiveBarH, kSquare, kSquare});
  int id = rig.WaitingId(0);
  EXPECT_EQ(rig.Drop(id, {8, 0}), DropResult::Blocked);  // (10, 0) is off the board
  // The bar would cover (3..7, 5), and just its middle block meets the one at (5, 5).
  EXPECT_EQ(rig.Drop(id, {5, 5}), DropResult::Blocked);
  EXPECT_EQ(rig.board.Grid().OccupiedCount(), 1);
  // A refused drop leaves the board and all three waiting shapes as they were, so the same id can
  // be dropped again below.
  EXPECT_EQ(rig.Tray().DicInitShape().size(), 3u);
  EXPECT_EQ(rig.Drop(id, {2, 0}), DropResult::Placed);
}

TEST(BlockBoard, ShadowShowsOnlyWhenTheWholeShapeWouldLand) {
  BlockRig rig;
  rig.StartWith({{5, 5}}, {kSquare, kSquare, kSquare});
  rig.board.ShowShadow({{4, 5}, {6, 5}}, "Block/1_1");
  rig.board.ShowShadow({{4, 5}, {5, 5}}, "Block/1_1");
  rig.board.ShowShadow({{9, 5}, {10, 5}}, "Block/1_1");
  ASSERT_EQ(rig.events.shadows.size(), 3u);
  EXPECT_EQ(rig.events.shadows[0], (std::vector<Cell>{{4, 5}, {6, 5}}));
  // The second list hits the block at (5, 5) and the third leaves the board at x = 10. Both still
  // raise an event, with no cells in it, rather than showing part of the shape.
  EXPECT_FALSE(rig.events.shadows[1]);
  EXPECT_FALSE(rig.events.shadows[2]);
}

TEST(BlockBoard, DragPointTurnsIntoCellsRoundingEachBlock) {
  ShapeData square2 = MakeShapeData(ShapeConfig::LstShape()[21], 1, {});
  Point3 anchor = DragAnchor(square2, 4.7, 3.1);
  // The anchor lies half a cell below and left of the drag point for this 2x2 shape: 4.7 - 0.5 =
  // 4.2 and 3.1 - 0.5 = 2.6.
  EXPECT_NEAR(anchor.x, 4.2, 1e-6);
  EXPECT_NEAR(anchor.y, 2.6, 1e-6);
  // 4.2 rounds to 4 and 2.6 to 3; the blocks one further on give 5 and 4.
  EXPECT_EQ(CellsUnder(square2, anchor.x, anchor.y),
            (std::vector<Cell>{{4, 3}, {4, 4}, {5, 3}, {5, 4}}));
  // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4, and -0.5 becomes 0.
  EXPECT_EQ(CellAt(2.5, 3.5), (Cell{2, 4}));
  EXPECT_EQ(CellAt(-0.5, 0.49), (Cell{0, 0}));
}

// An anchor on a half cell snaps once; the blocks keep their offsets from it.
TEST(BlockBoard, AnAnchorOnAHalfCellKeepsTheShapeWhole) {
  const ShapeData bar3 = MakeShapeData(ShapeConfig::LstShape()[4], 1, {});
  const ShapeData square2 = MakeShapeData(ShapeConfig::LstShape()[21], 2, {});
  // The anchor 4.5 becomes 4 and the blocks sit at -1, 0 and +1 from it. Rounding 3.5, 4.5 and 5.5
  // one by one would give 4, 4 and 6, the very list the tray refuses below.
  EXPECT_EQ(CellsUnder(bar3, 4.5, 3.0), (std::vector<Cell>{{3, 3}, {4, 3}, {5, 3}}));
  EXPECT_EQ(CellsUnder(square2, 4.5, 2.5), (std::vector<Cell>{{4, 2}, {4, 3}, {5, 2}, {5, 3}}));

  // The tray refuses a list that splits the shape, even when every cell is free.
  BlockRig rig;
  rig.StartWith({}, {4, kSquare, kSquare});
  const int id = rig.WaitingId(0);
  EXPECT_EQ(rig.Tray().TryDrop(id, {{4, 3}, {4, 3}, {6, 3}}), DropResult::NotTheShape);
  EXPECT_EQ(rig.Tray().TryDrop(id, {{3, 3}, {5, 3}, {6, 3}}), DropResult::NotTheShape);
  EXPECT_EQ(rig.board.Grid().OccupiedCount(), 0);
  EXPECT_EQ(rig.Tray().TryDrop(id, {{3, 3}, {4, 3}, {5, 3}}), DropResult::Placed);
}

// Points from a damaged input script or a wild drag still give a defined cell, far off the board.
TEST(BlockBoard, AnyPointGivesACell) {
  const double inf = std::numeric_limits<double>::infinity();
  // Converting NaN, an infinity or a number too large for int is undefined in C++, so these must
  // be caught before the cast.
  for (double v : {inf, -inf, std::numeric_limits<double>::quiet_NaN(), 1e30, -1e30}) {
    const Cell c = CellAt(v, v);
    EXPECT_FALSE(IsInsideBoard(c)) << v;
    // The bound leaves room to add block offsets to the cell without overflowing int.
    EXPECT_LE(std::abs(c.x), 1'000'000) << v;
  }
}

TEST(BlockBoard, HammerOnACornerTakesTheFourCellsThere) {
  BlockRig rig;
  rig.StartWith(Picture({"###", "###", "###"}), {kSquare, kSquare, kSquare});  // (0..2, 0..2)
  // At the corner just (0..1, 0..1) of the hammer's reach lies on the board, so four of the nine
  // blocks go and five stay.
  rig.board.PropRemove({0, 0});
  EXPECT_EQ(rig.events.removeEffects, (std::vector<Cell>{{0, 0}}));
  ASSERT_EQ(rig.boardView.removals.size(), 4u);
  for (const auto& r : rig.boardView.removals) {
    EXPECT_LE(r.cell.x, 1);
    EXPECT_LE(r.cell.y, 1);
    // The four removals share one delay, unlike the line wave, where cells go step by step.
    EXPECT_DOUBLE_EQ(r.delay, 0.6);
  }
  EXPECT_EQ(rig.board.Grid().OccupiedCount(), 5);
  // Blocks taken by the hammer earn no points.
  EXPECT_EQ(rig.board.GameScore(), 0);
  // Five blocks remain on 100 cells, which leaves 95 free.
  EXPECT_EQ(rig.events.lastEmoji, 95);
}

TEST(BlockBoard, CrowdedBoardSwitchesToDangerMusicAndBack) {
  BgMusicRule rule;
  // An empty result means the music stays as it is.
  EXPECT_FALSE(rule.SwitchBgMusic(100)) << "starts normal";
  // The limit lies between 30 and 31: 30 already brings the danger music, and 31 brings the normal
  // one back.
  auto danger = rule.SwitchBgMusic(30);
  ASSERT_TRUE(danger);
  EXPECT_EQ(danger->play, "danger");
  EXPECT_EQ(danger->stop, "bg");
  EXPECT_FALSE(rule.SwitchBgMusic(12));
  // -1 differs from the 12 before it: it asks for the danger music again although that is already
  // the current one.
  auto again = rule.SwitchBgMusic(-1);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->play, "danger");
  auto normal = rule.SwitchBgMusic(31);
  ASSERT_TRUE(normal);
  EXPECT_EQ(normal->play, "bg");
}

}  // namespace
}  // namespace gb::block::test
