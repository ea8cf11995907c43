// New boards: always 100 stars with at least ten of each colour; the shuffle's own rule.
#include <gtest/gtest.h>

#include <array>

#include "games/star/rules/StarGeneration.h"

namespace gb {
namespace {

TEST(StarGeneration, EveryBoardHas100StarsAndTenOfEachColour) {
  // The fixed seed repeats the same 2000 boards on every run, so a board number in a failure
  // message can be reproduced.
  Rng rng(2024);
  for (int board = 0; board < 2000; ++board) {
    const std::vector<StarColor> colors = ProduceStarCase(rng);
    ASSERT_EQ(colors.size(), 100u);
    std::array<int, kStarColorCount> count{};
    for (StarColor c : colors) ++count[static_cast<std::size_t>(ColorIndex(c))];
    for (int n : count) ASSERT_GE(n, 10) << "board " << board;
  }
}

TEST(StarGeneration, ColourNeverFromAnExcludedList) {
  Rng rng(5);
  // The two lists together exclude four of the five colours, which leaves Yellow as the only valid
  // draw however the generator falls.
  const std::vector<StarColor> recent = {StarColor::Red, StarColor::Blue};
  const std::vector<StarColor> other = {StarColor::Green, StarColor::Purple};
  for (int i = 0; i < 200; ++i) EXPECT_EQ(ProduceColor(rng, recent, other), StarColor::Yellow);
}

TEST(StarGeneration, ShuffleKeepsEntriesAndLeavesOneAlone) {
  Rng rng(9);
  std::vector<int> one = {42};
  ListRandom(rng, one);
  EXPECT_EQ(one, std::vector<int>{42});
  std::vector<int> many = {1, 2, 3, 4, 5, 6, 7, 8};
  ListRandom(rng, many);
  // Comparing a sorted copy shows that no entry was lost or doubled, without depending on the
  // order the shuffle produced.
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace gb
