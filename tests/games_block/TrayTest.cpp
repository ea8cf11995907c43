// The tray: draws by score band, refill, marking, the game-over greying, bomb and props.
#include <gtest/gtest.h>

#include <numeric>

#include "FakeBlock.h"

namespace gb::block::test {
namespace {

constexpr int kSquare = 0, kFiveBarH = 8, kSquare3 = 26;

TEST(ShapeDraw, RunningSumPicksTheEntryAndTheScorePicksTheBand) {
  struct Case {
    int score, r, entry;
  };
  // The roll r takes the first entry whose running sum reaches it. In the lowest band entry 0 has
  // 30 and entry 1 has 60, so 30 is the last roll for entry 0 and 31 to 90 give entry 1. Score
  // pairs such as 199 and 200 show that a band starts at its own minimum score.
  const Case cases[] = {
      {0, 1, 0},      {0, 30, 0},     {0, 31, 1},      {0, 90, 1},      {0, 91, 2},   {0, 150, 2},
      {0, 1000, 32},  {199, 81, 1},   {200, 81, 2},    {499, 81, 2},    {500, 45, 1}, {999, 45, 1},
      {1499, 163, 8}, {1500, 163, 7}, {10000, 163, 7}, {25000, 163, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PickShapeIndex(c.score, c.r), c.entry) << "score " << c.score << " r " << c.r;
  }
}

TEST(ShapeDraw, EveryBandCoversTheWholeCatalogueWithAThousandPerMille) {
  ASSERT_EQ(ShapeConfig::LstShape().size(), static_cast<std::size_t>(kShapeCount));
  for (const ScoreShapeRate& band : ShapeRateConfig::LstScoreShapeRate()) {
    ASSERT_EQ(band.LstShapeRate.size(), static_cast<std::size_t>(kShapeCount));
    int sum = 0;
    for (const ShapeRate& r : band.LstShapeRate) sum += r.Rate;
    // Rolls go up to 1000, so a smaller sum would leave high rolls without an entry and a larger
    // one would cut off the last entries.
    EXPECT_EQ(sum, 1000) << band.MinScore;
  }
  // Anchors 0..9 cover every placement only if each shape has offsets on both sides of 0.
  for (const ShapeConfigData& s : ShapeConfig::LstShape()) {
    // The start values are inverted: the first block replaces them, and a shape without blocks
    // fails the check below.
    int minX = 9, maxX = -9, minY = 9, maxY = -9;
    for (const ShapeBlockData& b : s.LstShapeBlock) {
      minX = std::min(minX, b.X), maxX = std::max(maxX, b.X);
      minY = std::min(minY, b.Y), maxY = std::max(maxY, b.Y);
    }
    // With offsets 1 to 3, for example, anchor 0 would reach column 1 at the lowest and column 0
    // could never be filled.
    EXPECT_TRUE(minX <= 0 && maxX >= 0 && minY <= 0 && maxY >= 0);
    EXPECT_EQ(maxX - minX + 1, s.XCount);
    EXPECT_EQ(maxY - minY + 1, s.YCount);
  }
}

TEST(ShapeTray, RefillsOnlyOnceAllThreeAreDroppedWithTheNextIdsInTheirSlots) {
  BlockRig rig;
  rig.StartWith({}, {kSquare, kSquare, kSquare});
  ASSERT_EQ(rig.Drop(1, {0, 5}), DropResult::Placed);
  ASSERT_EQ(rig.Drop(2, {2, 5}), DropResult::Placed);
  EXPECT_EQ(rig.Tray().DicInitShape().size(), 1u);
  std::size_t shownBefore = rig.trayView.shown.size();
  ASSERT_EQ(rig.Drop(3, {4, 5}), DropResult::Placed);

  ASSERT_EQ(rig.Tray().DicInitShape().size(), 3u);
  ASSERT_EQ(rig.trayView.shown.size(), shownBefore + 3);
  // Ids 4, 5 and 6 go to slots 1, 2 and 0, which are the remainders of the ids by 3.
  const int slots[] = {1, 2, 0};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(rig.trayView.shown[shownBefore + k].shape.ShapeId, 4 + k);
    EXPECT_EQ(rig.trayView.shown[shownBefore + k].slot, slots[k]);
  }
  EXPECT_EQ(rig.trayView.faults, 0);
}

// The (x + y) % 3 == 0 lattice leaves no 3 x 3 room anywhere and completes no line.
std::vector<Cell> Lattice() {
  std::vector<Cell> cells;
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      // x + y grows by 1 along a row or column, so free runs are at most 2 long. The diagonals 0,
      // 3, 6, 9, 12, 15 and 18 hold 1 + 4 + 7 + 10 + 7 + 4 + 1 = 34 cells.
      if ((x + y) % 3 == 0) cells.push_back({x, y});
    }
  }
  return cells;
}

TEST(ShapeTray, ShapesLeftAfterTwoDropsAreMarkedAndTheGameEndsOnlyWhenNoneFits) {
  {
    BlockRig rig;
    // Shape 3 fits nowhere, but shape 2, a single square, still does, so the game goes on.
    rig.StartWith(Lattice(), {kSquare, kSquare, kSquare3});
    ASSERT_EQ(rig.Drop(1, {1, 0}), DropResult::Placed);
    EXPECT_TRUE(rig.Tray().IsMarked(3));
    EXPECT_FALSE(rig.Tray().IsMarked(2));
    EXPECT_EQ(rig.Tray().DicInitShape().size(), 2u) << "no refill after two drops";
    rig.timer.RunUntilIdle();
    EXPECT_TRUE(rig.events.gameOvers.empty());
    EXPECT_EQ(rig.Drop(3, {5, 5}), DropResult::Marked) << "a marked shape cannot be dragged";
  }
  {
    BlockRig rig;
    rig.StartWith(Lattice(), {kSquare, kSquare3, kSquare3});
    ASSERT_EQ(rig.Drop(1, {1, 0}), DropResult::Placed);
    // With nothing left that fits, props are locked until the game over has been announced.
    EXPECT_FALSE(rig.Tray().CanTouchProp());
    rig.timer.RunUntilIdle();
    EXPECT_EQ(rig.events.gameOvers.size(), 1u);
    EXPECT_TRUE(rig.Tray().CanTouchProp());
    EXPECT_TRUE(rig.Tray().CanTouchBomb());
  }
}

TEST(ShapeTray, GameOverComesWhenTheGreyingOfTheBoardsBlocksIsDone) {
  BlockRig rig;
  std::vector<Cell> cells = Lattice();  // 34 blocks
  // None of these five is on the lattice. They bring the board to 39 blocks and row 0 to nine,
  // with (8, 0) still free, so no line clears.
  for (Cell c : {Cell{1, 0}, Cell{2, 0}, Cell{4, 0}, Cell{5, 0}, Cell{7, 0}}) cells.push_back(c);
  rig.StartWith(cells, {kSquare, kSquare3, kSquare3});
  ASSERT_EQ(rig.Drop(1, {1, 1}), DropResult::Placed);  // the 40th block
  ASSERT_EQ(rig.board.Grid().OccupiedCount(), 40);
  const double start = rig.timer.Now();

  ASSERT_EQ(rig.trayView.greyed.size(), 40u) << "the marked shapes are grey already";
  EXPECT_TRUE(rig.trayView.greyed.back().target.onBoard);
  // 0.8 s for the last of 40 blocks works out at 0.02 s per block.
  EXPECT_NEAR(rig.trayView.greyed.back().delay, 0.8, 1e-9);
  // The two steps, to 0.79 s and then to 0.81 s, straddle the end of the greying.
  rig.timer.Advance(0.79);
  EXPECT_TRUE(rig.events.gameOvers.empty());
  EXPECT_FALSE(rig.Tray().OnEventUseBomb(2)) << "no bomb while the greying runs";
  rig.timer.Advance(0.02);
  ASSERT_EQ(rig.events.gameOvers.size(), 1u);
  EXPECT_NEAR(rig.events.gameOvers[0] - start, 0.8, 1e-9);
}

TEST(ShapeTray, AClearThatMakesRoomUnmarksAtTheNextTest) {
  BlockRig rig;
  // Row 0 waits for (0, 0); above it no five free cells lie in a row.
  std::vector<Cell> cells =
      Picture({".#...#..#.", "..#...#..#", ".#...#..#.", "..#...#..#", ".#...#..#.", "..#...#..#",
               ".#...#..#.", "..#...#..#", ".#...#..#.", ".#########"});
  rig.StartWith(cells, {kSquare, kFiveBarH, kSquare});
  ASSERT_TRUE(rig.Tray().IsMarked(2));
  ASSERT_EQ(rig.Drop(1, {0, 0}), DropResult::Placed);
  // The row is emptied while the timer runs, and only then is there room for the five-wide shape,
  // so the mark is checked after this.
  rig.timer.RunUntilIdle();
  EXPECT_FALSE(rig.Tray().IsMarked(2));
  ASSERT_FALSE(rig.events.bombs.empty());
  EXPECT_EQ(rig.events.bombs.back(), std::make_pair(2, false));
  EXPECT_EQ(rig.Drop(2, {4, 0}), DropResult::Placed);
}

TEST(ShapeTray, UpdateAndReviveGiveThreeSingleSquaresWithFreshIds) {
  for (PropType type : {PropType::Update, PropType::Free}) {
    BlockRig rig;
    rig.StartWith(Lattice(), {kSquare3, kSquare3, kSquare});
    ASSERT_TRUE(rig.Tray().IsMarked(1));
    rig.Tray().OnEventPropTimes(PropType::Remove, GetRewardType::Coin);
    EXPECT_EQ(rig.Tray().DicInitShape().front().data.XCount, 3) << "Remove leaves the tray";

    rig.Tray().OnEventPropTimes(type, GetRewardType::RewardAD);
    const auto& tray = rig.Tray().DicInitShape();
    ASSERT_EQ(tray.size(), 3u);
    std::vector<int> slots;
    for (int k = 0; k < 3; ++k) {
      // Ids go on from the three dealt at the start; those of the replaced shapes are not used
      // again.
      EXPECT_EQ(tray[k].data.ShapeId, 4 + k);
      EXPECT_EQ(tray[k].data.LstShapeBlock.size(), 1u);
      EXPECT_FALSE(tray[k].marked);
      slots.push_back(TraySlot(tray[k].data));
    }
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(rig.trayView.faults, 0);
  }
}

TEST(ShapeTray, BombTurnsAMarkedShapeIntoASquareInTheSameSlot) {
  BlockRig rig;
  rig.StartWith(Lattice(), {kSquare, kSquare3, kSquare});
  ASSERT_TRUE(rig.Tray().IsMarked(2));
  EXPECT_FALSE(rig.Tray().OnEventUseBomb(7)) << "not a waiting shape";
  // The id stays 2 while the blocks change, so the shape keeps its place and can be dragged under
  // the same id below.
  ASSERT_TRUE(rig.Tray().OnEventUseBomb(2));
  const TrayShape* s = rig.Tray().FindShape(2);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->data.LstShapeBlock.size(), 1u);
  EXPECT_FALSE(s->marked);
  EXPECT_EQ(rig.trayView.shown.back().slot, 2);
  EXPECT_EQ(rig.Tray().DicInitShape().size(), 3u);
  EXPECT_EQ(rig.Drop(2, {1, 0}), DropResult::Placed);
}

TEST(ShapeTray, AddPropDropsASquareThatScoresButNeverRefills) {
  BlockRig rig;
  rig.StartWith(Picture({"#########."}), {kSquare3, kSquare3, kSquare});
  EXPECT_FALSE(rig.Tray().OnEventAddShapeBlock({0, 0})) << "taken";
  ASSERT_TRUE(rig.Tray().OnEventAddShapeBlock({9, 0}));
  EXPECT_EQ(rig.events.addEffects, (std::vector<Cell>{{9, 0}}));
  // One point is for the block and 10 are for the row it completes, given at the drop and before
  // the wave has run.
  EXPECT_EQ(rig.board.GameScore(), 11);
  rig.timer.RunUntilIdle();
  // The added square does not come from the tray, so all three shapes still wait.
  EXPECT_EQ(rig.Tray().DicInitShape().size(), 3u);
  EXPECT_EQ(rig.Tray().ShapeId(), 4);
  EXPECT_EQ(rig.board.Grid().OccupiedCount(), 0);
}

}  // namespace
}  // namespace gb::block::test
