// The tutorial's three scripted steps and their progress under "CookieGuide".
#include <gtest/gtest.h>

#include "FakeBlock.h"

namespace gb::block::test {
namespace {

// One scripted step: the anchor the guide accepts, one it refuses, and the number of lines the
// right drop clears.
struct StepPlay {
  Cell target;
  Cell oneOff;  // free cells, but not the guided ones
  int lines;
};

TEST(BlockTutorial, ThreeGuidedStepsThenANewGame) {
  BlockRig rig;
  // Without its keys the store reports no progress, so Init starts the tutorial at step 0; an
  // untouched rig counts as finished.
  rig.store.ints.clear();
  rig.board.Init();
  const StepPlay steps[] = {{{5, 5}, {6, 5}, 3}, {{4, 5}, {4, 6}, 3}, {{4, 4}, {5, 4}, 6}};

  for (int step = 0; step < kGuideStepCount; ++step) {
    SCOPED_TRACE(step);
    ASSERT_EQ(rig.Tray().DicInitShape().size(), 1u);
    const TrayShape& offered = rig.Tray().DicInitShape()[0];
    // Copied because the drop removes the shape that `offered` refers to.
    const int id = offered.data.ShapeId;
    EXPECT_EQ(TraySlot(offered.data), 1);
    ASSERT_TRUE(rig.trayView.widget);
    EXPECT_EQ(*rig.trayView.widget, std::make_pair(id, step));

    rig.events.shadows.clear();
    EXPECT_EQ(rig.Drop(id, steps[step].oneOff), DropResult::OffGuide);
    ASSERT_EQ(rig.events.shadows.size(), 1u);
    EXPECT_FALSE(rig.events.shadows[0]) << "a refused guided drop clears the shadow";

    rig.events.clearUps.clear();
    ASSERT_EQ(rig.Drop(id, steps[step].target), DropResult::Placed);
    EXPECT_FALSE(rig.trayView.widget);
    EXPECT_EQ(rig.events.clearUps, std::vector<int>{steps[step].lines}) << "praise still shows";
    rig.timer.Advance(0.34);
    EXPECT_EQ(rig.board.Grid().OccupiedCount(), 0) << "each step clears all it placed";
    EXPECT_EQ(rig.store.GetInt(keys::CookieGuide), step + 1);
    // Brings on the next step. After the last one this wait is left out, since it would run past
    // the restart due 1 s after the wave before that can be checked.
    if (step + 1 < kGuideStepCount) rig.timer.Advance(1.5);
  }
  EXPECT_TRUE(rig.events.scores.empty()) << "tutorial points are silent";
  EXPECT_EQ(rig.store.saves, 0);
  EXPECT_TRUE(rig.board.IsEndNewGuide());

  // The wave's own end time is the base, so the checks fall 0.99 s and 1.01 s after it, whatever
  // the loop has already used up.
  const double waveEnd = rig.events.after.back().second;
  rig.timer.Advance(waveEnd + 0.99 - rig.timer.Now());
  EXPECT_TRUE(rig.events.restarts.empty());
  rig.timer.Advance(0.02);
  ASSERT_EQ(rig.events.restarts.size(), 1u);
  EXPECT_NEAR(rig.events.restarts[0] - waveEnd, 1.0, 1e-9);
  rig.board.ResetGame();  // what the bus's "EventRestartGame" does to the board
  EXPECT_EQ(rig.board.GameScore(), 0);
  EXPECT_EQ(rig.Tray().DicInitShape().size(), 3u);
  EXPECT_FALSE(rig.trayView.widget);
}

TEST(BlockTutorial, AnInterruptedTutorialResumesAtItsStepOnAFreshBoard) {
  BlockRig rig;
  // One step done means that the step with index 1 is next.
  rig.store.SetInt(keys::CookieGuide, 1);
  rig.board.Init();
  EXPECT_FALSE(rig.board.IsEndNewGuide());
  ASSERT_TRUE(rig.trayView.widget);
  EXPECT_EQ(rig.trayView.widget->second, 1);
  EXPECT_EQ(rig.board.Grid().OccupiedCount(), 9 + 4 + 4 + 4 + 3 + 3);
  // The board already holds the step's 27 blocks, so a reset that did not clear first would place
  // blocks on taken cells.
  rig.board.ResetGame();
  EXPECT_EQ(rig.board.Grid().OccupiedCount(), 27) << "the step starts again, not on top of itself";
  EXPECT_EQ(rig.boardView.faults, 0);
}

TEST(BlockTutorial, AFinishedTutorialDealsThreeShapesWithoutAWidget) {
  BlockRig rig;
  rig.board.Init();
  EXPECT_TRUE(rig.board.IsEndNewGuide());
  EXPECT_EQ(rig.Tray().DicInitShape().size(), 3u);
  EXPECT_FALSE(rig.trayView.widget);
}

}  // namespace
}  // namespace gb::block::test
