// One merge pass and its upgrade step, on fixed boards.
#include <gtest/gtest.h>

#include "FakeNumber.h"
#include "games/number/rules/MergePass.h"

namespace gb::test {
namespace {

struct PassCase {
  const char* name;
  std::vector<std::string> board;
  std::vector<NumberCell> examine;
  std::vector<std::string> after;  // the board once the upgrade step removed what it counted
  std::vector<int> targetValues;   // new values, in upgrade order
  friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

// Applies the upgrade step as the controller does: surviving targets take their value, every
// counted block leaves.
Grid Apply(NumberBoard board, const std::vector<Upgrade>& ups) {
  for (const Upgrade& u : ups) {
    if (u.survives && board.At(u.cell).id == u.id) board.SetPoint(u.cell, u.newPoint);
    for (const NumberCell& c : u.removed) board.Remove(c);
  }
  return board.ValueGrid();
}

class MergePassCases : public ::testing::TestWithParam<PassCase> {};

TEST_P(MergePassCases, TargetsValuesAndRemovedBlocks) {
  const PassCase& c = GetParam();
  const NumberBoard board = BoardOf(c.board);
  const MergePlan plan = PlanMergePass(board, c.examine);
  const std::vector<Upgrade> ups = PlanUpgrades(plan);
  std::vector<int> values;
  for (const Upgrade& u : ups) values.push_back(u.newPoint);
  EXPECT_EQ(values, c.targetValues);
  EXPECT_EQ(Apply(board, ups), GridOf(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    NumberMerge, MergePassCases,
    ::testing::Values(
        // The block below an equal one with nothing equal beside it goes up into it.
        PassCase{"UpwardMerge", {"4 . . . .", "4 . . . ."}, {{1, 0}}, {"8 . . . ."}, {8}},
        // Equal blocks above and to the left: the block is the target and takes both (x4).
        PassCase{"AboveAndLeft",
                 {". 4 . . .", "4 4 . . ."},
                 {{1, 1}},
                 {". . . . .", ". 16 . . ."},
                 {16}},
        // Above and below, none beside: it goes up; the lower one stays for this pass.
        PassCase{"AboveAndBelow",
                 {"8 . . . .", "8 . . . .", "8 . . . ."},
                 {{1, 0}},
                 {"16 . . . .", ". . . . .", "8 . . . ."},
                 {16}},
        // Three in a row, the middle examined first: it takes both sides.
        PassCase{"RowMiddleFirst", {"2 4 4 4 2"}, {{0, 2}}, {"2 . 16 . 2"}, {16}},
        // The left one first: it takes the middle, which takes the right; one 16 is left, and
        // the middle's own step still scores its 8.
        PassCase{"RowLeftFirst", {"4 4 4 . ."}, {{0, 0}}, {"16 . . . ."}, {16, 8}},
        // A target beside the block with the value above joins the block above (the side rule),
        // and the block it had taken in leaves with it instead of staying behind as a 4.
        PassCase{"SideRuleTakesGroup",
                 {"8 4 . . .", "4 4 . . .", "4 8 . . ."},
                 {{2, 0}, {1, 1}},
                 {"8 32 . . .", ". . . . .", ". 8 . . ."},
                 {32}},
        // A search from a neighbour that was just taken in does not go up as well: the 4 above
        // the neighbour joins the same group instead of making a second 8 from a shared block.
        PassCase{"TakenNeighbourStaysInItsGroup",
                 {"2 4 . . .", "4 4 . . .", "8 2 . . ."},
                 {{1, 0}},
                 {"2 . . . .", "16 . . . .", "8 2 . . ."},
                 {16, 8}},
        // A coin never counts as an equal neighbour, and the launcher row is never a neighbour.
        PassCase{"CoinAndLauncherIgnored",
                 {"c . . . .", "2 . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .",
                  "2 . . . .", "2 . . . ."},
                 {{1, 0}, {6, 0}},
                 {"c . . . .", "2 . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .",
                  "2 . . . .", "2 . . . ."},
                 {}}),
    [](const ::testing::TestParamInfo<PassCase>& p) { return std::string(p.param.name); });

TEST(NumberMerge, EveryBlockIsTakenInAtMostOnce) {
  // A crowded board of equal values, examined from every cell: no block moves into two targets.
  const NumberBoard board = BoardOf({"2 2 2 2 2", "2 2 2 2 2", "2 2 2 2 2", "2 2 2 2 2"});
  std::vector<NumberCell> all;
  for (int r = 3; r >= 0; --r) {
    for (int c = 0; c < 5; ++c) all.push_back({r, c});
  }
  const MergePlan plan = PlanMergePass(board, all);
  std::vector<BlockId> seen;
  for (const MergeMove& m : plan.moves) {
    EXPECT_EQ(std::count(seen.begin(), seen.end(), m.id), 0) << "block " << m.id;
    seen.push_back(m.id);
  }
  // The blocks behind every surviving value are distinct, and no survivor is behind another.
  std::vector<NumberCell> behind;
  std::vector<NumberCell> survivors;
  for (const Upgrade& u : PlanUpgrades(plan)) {
    if (!u.survives) continue;
    survivors.push_back(u.cell);
    for (const NumberCell& c : u.removed) {
      EXPECT_EQ(std::count(behind.begin(), behind.end(), c), 0) << c.Row << "x" << c.Col;
      behind.push_back(c);
    }
  }
  for (const NumberCell& s : survivors) EXPECT_EQ(std::count(behind.begin(), behind.end(), s), 0);
  EXPECT_FALSE(survivors.empty());
}

}  // namespace
}  // namespace gb::test
