/*
 * Builds 4x4 boards tile by tile, slides them and compares the resulting grid, steps and score
 * with results written out by hand. The line cases are stated as distances from the wall the swipe
 * points at, so one table serves all four directions through EveryLine. Further tests cover which
 * tile survives a merge, when a board counts as dead, and where a new tile enters. A zero in a
 * grid stands for an empty cell throughout.
 */
#include "games/merge/rules/CompoundBoard.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "games/merge/rules/CompoundDefs.h"
#include "tests/games_merge/FakeCompound.h"

namespace gb {
namespace {

using test::Grid;
using test::GridOf;
using test::LineCell;
using Line = std::array<int, 4>;  // index 0 lies at the wall the swipe points at

constexpr int kMax = CompoundDefs::max_num_tile;

// Tiles are added row by row from the top left, and zeros are skipped so that an empty cell gets
// no tile.
CompoundBoard BoardOf(const Grid& g) {
  CompoundBoard b;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (g[r][c] != 0) b.Add(g[r][c], r, c);
    }
  }
  return b;
}

// Puts the same line into all four lanes. LineCell turns lane k and distance i from the wall into
// a cell, so for Right, index 0 lands in column 3, and for Left in column 0.
Grid EveryLine(MoveDirection md, const Line& line) {
  Grid g{};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < 4; ++i) {
      Cell c = LineCell(md, k, i);
      g[c.Row][c.Col] = line[i];
    }
  }
  return g;
}

struct LineCase {
  const char* name;
  Line before;
  Line after;
  int score;  // per line
};

// Written toward the wall: "2 4 _ 2 swiped Right" reads 2 _ 4 2 from the right wall.
const LineCase kLineCases[] = {
    {"2 2 2 2 -> 4 4", {2, 2, 2, 2}, {4, 4, 0, 0}, 8},
    {"2 2 4 _: the new 4 does not merge again", {2, 2, 4, 0}, {4, 4, 0, 0}, 4},
    {"4 _ _ 4 -> 8", {4, 0, 0, 4}, {8, 0, 0, 0}, 8},
    {"2 4 _ 2 swiped away from its first tile -> _ 2 4 2", {2, 0, 4, 2}, {2, 4, 2, 0}, 0},
    {"2 _ 2 4: the made 4 refuses the 4 behind it", {2, 0, 2, 4}, {4, 4, 0, 0}, 4},
    {"8 4 4 _: the made 8 refuses the wall 8", {8, 4, 4, 0}, {8, 8, 0, 0}, 8},
    {"4 4 8 8 -> 8 16", {4, 4, 8, 8}, {8, 16, 0, 0}, 24},
    {"_ _ _ 2 runs to the wall", {0, 0, 0, 2}, {2, 0, 0, 0}, 0},
    {"2 2 _ 2: the first pair merges", {2, 2, 0, 2}, {4, 2, 0, 0}, 4},
    {"131072 pairs never merge", {kMax, kMax, 0, 0}, {kMax, kMax, 0, 0}, 0},
    {"131072 slides but does not merge", {0, kMax, 0, kMax}, {kMax, kMax, 0, 0}, 0},
    {"65536 pair makes 131072", {kMax / 2, kMax / 2, 0, 0}, {kMax, 0, 0, 0}, kMax},
    {"packed, nothing equal: nothing moves", {2, 4, 8, 16}, {2, 4, 8, 16}, 0},
};

TEST(CompoundBoard, SlidesAndMergesEveryLineInEveryDirection) {
  for (const LineCase& lc : kLineCases) {
    for (MoveDirection md :
         {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up, MoveDirection::Down}) {
      SCOPED_TRACE(std::string(lc.name) + " / direction " + std::to_string(static_cast<int>(md)));
      CompoundBoard b = BoardOf(EveryLine(md, lc.before));
      MoveResult r = b.Slide(md);
      EXPECT_EQ(GridOf(b), EveryLine(md, lc.after));
      int score = 0;
      // Steps that merely slide must carry a NewNum of 0, or this sum would exceed the merge
      // score. For 2 2 2 2 each lane makes two 4s, which is 8, and the four lanes give 32.
      for (const SlideStep& s : r.Steps) score += s.NewNum;
      EXPECT_EQ(score, 4 * lc.score);
      // Moved has to be false when the lines are unchanged, as with two 131072 tiles already at
      // the wall.
      EXPECT_EQ(r.Moved, lc.before != lc.after);
    }
  }
}

TEST(CompoundBoard, MergeKeepsTheTileMergedIntoAndDropsTheMover) {
  CompoundBoard b;
  TileId wall = b.Add(2, 0, 0);
  TileId mover = b.Add(2, 0, 1);
  MoveResult r = b.Slide(MoveDirection::Left);
  // The wall tile neither moves nor gets a step of its own; the one step belongs to the mover and
  // names the wall tile in Into.
  ASSERT_EQ(r.Steps.size(), 1u);
  EXPECT_EQ(r.Steps[0].Id, mover);
  EXPECT_EQ(r.Steps[0].Into, wall);
  EXPECT_EQ(r.Steps[0].To, (Cell{0, 0}));
  ASSERT_EQ(b.Tiles().size(), 1u);
  EXPECT_EQ(b.Tiles()[0].Id, wall);
  EXPECT_TRUE(b.Tiles()[0].is_sum);
  // The mark of a merged tile outlasts the slide and stays until it is cleared here.
  b.ClearSums();
  EXPECT_FALSE(b.Tiles()[0].is_sum);
}

TEST(CompoundBoard, EndTestNeedsAFullBoardWithoutMergeableNeighbours) {
  const Grid dead = {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}};
  struct Case {
    const char* name;
    Grid grid;
    bool over;
  };
  Grid oneEmpty = dead;
  oneEmpty[3][3] = 0;
  Grid rowPair = dead;
  rowPair[3][2] = 2;  // beside (3,3) = 2
  Grid colPair = dead;
  colPair[2][0] = 4;  // above (3,0) = 4
  // Three 131072 tiles touch in the top left corner and no other neighbours are equal, so the
  // board is dead although it holds equal pairs.
  Grid maxPairs = {{{kMax, kMax, 2, 4}, {kMax, 4, 8, 2}, {2, 8, 4, 8}, {4, 2, 8, 2}}};
  Grid almostMax = maxPairs;
  // Halves the two top tiles to 65536 and leaves the 131072 below them. The pair in row 0 is then
  // the one merge left on the board.
  almostMax[0][0] = almostMax[0][1] = kMax / 2;
  const Case cases[] = {
      {"checkerboard", dead, true},
      {"one empty cell", oneEmpty, false},
      {"pair in the last row", rowPair, false},
      {"pair in the first column", colPair, false},
      {"only 131072 neighbours are equal", maxPairs, true},
      {"65536 neighbours still merge", almostMax, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BoardOf(c.grid).IsDead(), c.over);
  }
}

// The direction picks the edge and the drawn cell gives the place along it. For Left the column is
// 3 and the drawn row 3 is tried first; with rows 3 and 0 taken the search wraps on to row 1. A
// full edge gives no cell.
TEST(CompoundBoard, NewTileEntersOnTheFarEdgeAndWrapsAlongIt) {
  struct Case {
    MoveDirection nap;
    int row, col;  // drawn
    std::vector<Cell> taken;
    std::optional<Cell> expected;
  };
  const Case cases[] = {
      {MoveDirection::Left, 1, 0, {}, Cell{1, 3}},
      {MoveDirection::Right, 2, 3, {}, Cell{2, 0}},
      {MoveDirection::Up, 0, 2, {}, Cell{3, 2}},
      {MoveDirection::Down, 3, 1, {}, Cell{0, 1}},
      {MoveDirection::Left, 1, 0, {{1, 3}, {2, 3}}, Cell{3, 3}},
      {MoveDirection::Left, 3, 0, {{3, 3}, {0, 3}}, Cell{1, 3}},
      {MoveDirection::Down, 0, 3, {{0, 3}}, Cell{0, 0}},
      {MoveDirection::Up, 0, 1, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}, std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh board per case keeps the taken cells apart. The value 2 is arbitrary, since the
    // tiles are there just to occupy cells.
    CompoundBoard b;
    for (Cell t : c.taken) b.Add(2, t.Row, t.Col);
    EXPECT_EQ(b.EntryCell(c.nap, c.row, c.col), c.expected)
        << "direction " << static_cast<int>(c.nap) << " drawn " << c.row << "," << c.col;
  }
}

}  // namespace
}  // namespace gb
