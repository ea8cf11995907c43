// The board on its own: scores, the tap's group, the two settling passes, the end test and the
// idle hint's choice, on small drawn fixtures.
#include <gtest/gtest.h>

#include "games/star/rules/StarBoard.h"
#include "tests/games_star/FakeStar.h"

namespace gb {
namespace {

using test::MakeBoard;
using test::TextOf;

TEST(StarScore, GroupWorthAndStarValues) {
  struct Case {
    int n, worth;
  } cases[] = {{2, 40}, {3, 75}, {4, 120}, {5, 175}, {10, 600}};
  for (const Case& c : cases) EXPECT_EQ(GroupScore(c.n), c.worth) << c.n;
  EXPECT_EQ(CalStarScore(2, 0), 15);  // the first star of a group
  EXPECT_EQ(CalStarScore(3, 0), 25);
  EXPECT_EQ(GetRewardNum(0), 0);
  EXPECT_EQ(GetRewardNum(7), 70);
}

TEST(StarLevels, TargetTable) {
  int target = 0;
  const int expected[] = {1000,  2500,  4000,  6000,  9000,  12200,
                          15600, 19200, 23000, 27000, 31200, 35600};
  for (int level = 1; level <= 12; ++level) {
    target = TargetFor(level, target);
    EXPECT_EQ(target, expected[level - 1]) << level;
  }
  EXPECT_EQ(TargetFor(8, 15600), 19200);  // from a restored target
  EXPECT_EQ(TargetFor(99999, 2147480000), 2147483647);
}

TEST(StarBoardGroup, TappedStarFirstThenBreadthFirst) {
  StarBoard b = MakeBoard({
      "RR........",
      "RB........",
      "RRR.......",
  });
  const std::vector<StarId> group = b.FindGroup({0, 1});
  ASSERT_EQ(group.size(), 6u);
  EXPECT_EQ(b.Find(group[0])->Cell, (StarCell{0, 1}));
  // Neighbours in order above (blue, no), below (none), left, right.
  EXPECT_EQ(b.Find(group[1])->Cell, (StarCell{0, 0}));
  EXPECT_EQ(b.Find(group[2])->Cell, (StarCell{0, 2}));
  EXPECT_EQ(b.Find(group[3])->Cell, (StarCell{1, 0}));
  EXPECT_EQ(b.FindGroup({1, 1}).size(), 1u);
  EXPECT_TRUE(b.FindGroup({5, 5}).empty());
}

TEST(StarBoardFall, AStarMovedTwiceIsOneMovementToItsFinalCell) {
  // Column 0 from the bottom: hole, A, hole, B. The scan moves B down at row 0 and again at row 1.
  StarBoard b = MakeBoard({
      "Y.........",
      "..........",
      "R.........",
      "..........",
  });
  const StarId a = b.At(1, 0);
  const StarId top = b.At(3, 0);
  const std::vector<StarMove> moves = b.Fall();
  ASSERT_EQ(moves.size(), 2u);
  for (const StarMove& m : moves) {
    if (m.Id == top) {
      EXPECT_EQ(m.From, (StarCell{3, 0}));
      EXPECT_EQ(m.To, (StarCell{1, 0}));
    } else {
      EXPECT_EQ(m.Id, a);
      EXPECT_EQ(m.To, (StarCell{0, 0}));
    }
  }
  EXPECT_TRUE(b.IsPackedDownAndLeft());
}

TEST(StarBoardColumns, EmptyColumnsCloseToTheLeft) {
  struct Case {
    const char* name;
    std::vector<std::string> before, after;
  } cases[] = {
      {"column 3 emptied", {"RYB.GPRYBG"}, {"RYBGPRYBG."}},
      {"columns 3 and 4 emptied", {"RYB..GPRYB"}, {"RYBGPRYB.."}},
      // The second gap's stars are moved twice by the scan; each star still moves once.
      {"two gaps", {"R.Y.B....."}, {"RYB......."}},
  };
  for (const Case& c : cases) {
    StarBoard b = MakeBoard(c.before);
    const std::vector<StarMove> moves = b.CloseColumns();
    std::vector<std::string> expected(9, "..........");
    expected.push_back(c.after[0]);
    EXPECT_EQ(TextOf(b), expected) << c.name;
    for (std::size_t i = 0; i < moves.size(); ++i) {
      for (std::size_t j = i + 1; j < moves.size(); ++j) EXPECT_NE(moves[i].Id, moves[j].Id);
    }
  }
}

TEST(StarBoardEnd, EmptyBoardEndsFullOneWithAPairDoesNot) {
  std::vector<StarId> leave;
  EXPECT_TRUE(StarBoard{}.IsEnded(leave));
  EXPECT_TRUE(leave.empty());
  StarBoard lone = MakeBoard({"RY", "YR"});
  EXPECT_TRUE(lone.IsEnded(leave));
  ASSERT_EQ(leave.size(), 4u);
  EXPECT_EQ(lone.Find(leave[0])->Cell, (StarCell{0, 0}));  // row-major, bottom row first
  EXPECT_EQ(lone.Find(leave[3])->Cell, (StarCell{1, 1}));
  std::vector<std::string> full(10, "RYBGPRYBGP");
  EXPECT_FALSE(MakeBoard(full).IsEnded(leave));  // every column is one colour
}

TEST(StarBoardHint, FirstOfTheBiggestGroupsInRowMajorOrder) {
  StarBoard b = MakeBoard({
      "BB.....GG.",
      "YR.....GY.",
      "RR.....RR.",
  });
  const std::vector<StarId> hint = b.BiggestGroup();
  ASSERT_EQ(hint.size(), 3u);
  EXPECT_EQ(b.Find(hint[0])->Cell, (StarCell{0, 0}));
  EXPECT_TRUE(MakeBoard({"RY"}).BiggestGroup().empty());
}

}  // namespace
}  // namespace gb
