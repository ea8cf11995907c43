// The board's move rule, the solved test, the shuffle and the solvability rule (checked against
// a breadth-first search over every 3 x 3 board).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <unordered_map>

#include "FakeKlotski.h"
#include "games/sliding/rules/KlotskiNoteBag.h"
#include "games/sliding/rules/KlotskiShuffle.h"

namespace gb::test {
namespace {

struct SlideCase {
  const char* name;
  int n;
  const char* before;
  KlotskiCell touched;
  const char* after;       // nullptr: nothing moves
  std::vector<int> order;  // points in the order they slide, the one next to the hole first
};

TEST(KlotskiBoard, TouchSlidesTheWholeRunTowardTheHole) {
  const SlideCase cases[] = {
      {"top-right tile of a 4 x 4 slides three down",
       4,
       "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 _",
       {3, 0},
       "1 2 3 _ / 5 6 7 4 / 9 10 11 8 / 13 14 15 12",
       {12, 8, 4}},
      {"bottom-left tile slides the bottom row right",
       4,
       "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 _",
       {0, 3},
       "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / _ 13 14 15",
       {15, 14, 13}},
      {"a neighbour slides alone",
       3,
       "1 2 3 / 4 5 6 / 7 8 _",
       {1, 2},
       "1 2 3 / 4 5 6 / 7 _ 8",
       {8}},
      {"leftward run", 3, "_ 1 2 / 3 4 5 / 6 7 8", {2, 0}, "1 2 _ / 3 4 5 / 6 7 8", {1, 2}},
      {"upward run", 3, "_ 1 2 / 3 4 5 / 6 7 8", {0, 2}, "3 1 2 / 6 4 5 / _ 7 8", {3, 6}},
      {"out of line does nothing",
       4,
       "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 _",
       {1, 1},
       nullptr,
       {}},
      {"the hole itself does nothing", 3, "1 2 3 / 4 5 6 / 7 8 _", {2, 2}, nullptr, {}},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    KlotskiBoard board = BoardOf(c.n, c.before);
    const auto md = board.TouchDirection(c.touched.Row, c.touched.Col);
    if (c.after == nullptr) {
      EXPECT_FALSE(md.has_value());
      continue;
    }
    ASSERT_TRUE(md.has_value());
    const std::vector<KlotskiStep> steps = board.Slide(*md, c.touched.Row, c.touched.Col);
    EXPECT_EQ(Picture(board), c.after);
    std::vector<int> order;
    for (const KlotskiStep& s : steps) order.push_back(s.Point);
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(board.HoleCell(), c.touched);
  }
}

TEST(KlotskiBoard, SlideTowardASideWithoutTheHoleChangesNothing) {
  KlotskiBoard board = BoardOf(3, "1 2 3 / 4 5 6 / 7 8 _");
  EXPECT_TRUE(board.Slide(MoveDirection::Left, 1, 2).empty());
  EXPECT_TRUE(board.Slide(MoveDirection::Up, 2, 1).empty());
  EXPECT_EQ(Picture(board), "1 2 3 / 4 5 6 / 7 8 _");
}

TEST(KlotskiBoard, SolvedOnlyInReadingOrderWithTheHoleBottomRight) {
  EXPECT_TRUE(BoardOf(3, "1 2 3 / 4 5 6 / 7 8 _").IsSolved());
  EXPECT_FALSE(BoardOf(3, "1 2 3 / 4 5 6 / 7 _ 8").IsSolved());
  EXPECT_FALSE(BoardOf(3, "1 2 3 / 4 5 6 / 8 7 _").IsSolved());
  for (int n = 3; n <= 8; ++n) EXPECT_TRUE(KlotskiBoard::Ordered(n).IsSolved()) << n;
}

TEST(KlotskiBoard, RejectsMapsThatAreNotOneHoleAndEachTileOnce) {
  EXPECT_FALSE(KlotskiBoard::FromCells(3, {1, 2, 3, 4, 5, 6, 7, 8, 8}));    // no hole
  EXPECT_FALSE(KlotskiBoard::FromCells(3, {1, 2, 3, 4, 5, 6, 7, -1, -1}));  // two holes
  EXPECT_FALSE(KlotskiBoard::FromCells(3, {1, 2, 3, 4, 5, 6, 7, 9, -1}));   // 9 on a 3 x 3
  EXPECT_FALSE(KlotskiBoard::FromCells(3, {1, 2, 3, 4, 5, 6, 7, -1}));      // too short
  EXPECT_FALSE(KlotskiBoard::FromCells(2, {1, 2, 3, -1}));                  // size 2
  EXPECT_TRUE(KlotskiBoard::FromCells(3, {1, 2, 3, 4, 5, 6, 7, 8, -1}));
}

// Every 3 x 3 board the solved one can reach, by breadth-first search, with its distance.
std::unordered_map<std::uint64_t, int> ReachableThreeByThree() {
  auto key = [](const std::array<int, 9>& c) {
    std::uint64_t k = 0;
    for (int v : c) k = k * 10 + static_cast<std::uint64_t>(v == -1 ? 0 : v);
    return k;
  };
  std::array<int, 9> start = {1, 2, 3, 4, 5, 6, 7, 8, -1};
  std::unordered_map<std::uint64_t, int> dist{{key(start), 0}};
  std::deque<std::array<int, 9>> queue{start};
  while (!queue.empty()) {
    const std::array<int, 9> cur = queue.front();
    queue.pop_front();
    const int d = dist[key(cur)];
    int hole = 0;
    while (cur[static_cast<std::size_t>(hole)] != -1) ++hole;
    const int hr = hole % 3, hc = hole / 3;
    const int nbr[4][2] = {{hr - 1, hc}, {hr + 1, hc}, {hr, hc - 1}, {hr, hc + 1}};
    for (const auto& rc : nbr) {
      if (rc[0] < 0 || rc[0] > 2 || rc[1] < 0 || rc[1] > 2) continue;
      std::array<int, 9> next = cur;
      std::swap(next[static_cast<std::size_t>(hole)],
                next[static_cast<std::size_t>(rc[1] * 3 + rc[0])]);
      if (dist.emplace(key(next), d + 1).second) queue.push_back(next);
    }
  }
  return dist;
}

TEST(KlotskiSolvable, AgreesWithABreadthFirstSearchOnEveryThreeByThreeBoard) {
  const auto reachable = ReachableThreeByThree();
  ASSERT_EQ(reachable.size(), 181440u);
  int solvable = 0, twins = 0;
  for (const auto& [key, d] : reachable) {
    std::vector<int> cells(9);
    std::uint64_t k = key;
    for (int i = 8; i >= 0; --i, k /= 10) {
      cells[static_cast<std::size_t>(i)] = k % 10 == 0 ? -1 : static_cast<int>(k % 10);
    }
    solvable += IsSolvable(3, cells) ? 1 : 0;
    // Its twin, two tiles swapped, is unreachable and must be called unsolvable.
    std::vector<int> twin = cells;
    std::size_t a = 0, b = 1;
    if (twin[a] == -1) a = 2;
    if (twin[b] == -1) b = 2;
    std::swap(twin[a], twin[b]);
    twins += !IsSolvable(3, twin) ? 1 : 0;
  }
  EXPECT_EQ(solvable, 181440);
  EXPECT_EQ(twins, 181440);
}

// The box's list shuffle on its own leaves about half the boards unsolvable: the fault the
// solvability fix is there for.
TEST(KlotskiShuffle, TheListShuffleAloneOftenDealsAnUnsolvableBoard) {
  Rng rng(11);
  int unsolvable = 0;
  for (int i = 0; i < 1000; ++i) {
    std::vector<int> cells = {1, 2, 3, 4, 5, 6, 7, 8};
    ShuffleList(cells, rng);
    cells.push_back(KlotskiBoard::Hole);
    unsolvable += IsSolvable(3, cells) ? 0 : 1;
  }
  EXPECT_GT(unsolvable, 350);
  EXPECT_LT(unsolvable, 650);
}

TEST(KlotskiNoteBag, EveryNoteOnceBeforeTheBagRefills) {
  Rng rng(2);
  KlotskiNoteBag bag;
  for (int round = 0; round < 2; ++round) {
    std::set<std::string> heard;
    for (int i = 0; i < KlotskiNoteBag::NoteCount; ++i) heard.insert(bag.Next(2, rng));
    EXPECT_EQ(heard.size(), 11u);
    EXPECT_TRUE(heard.count("2_1") && heard.count("2_11"));
  }
  EXPECT_EQ(bag.Next(1, rng).substr(0, 2), "1_");
}

TEST(KlotskiShuffle, IsOrderLooksAtTheTopRowOnly) {
  EXPECT_TRUE(IsOrder({1, 2, 3, 5, 4, 6, 8, 7}, 3));
  EXPECT_FALSE(IsOrder({2, 1, 3, 4, 5, 6, 7, 8}, 3));
  EXPECT_FALSE(IsOrder({1, 2, 4, 3, 5, 6, 7, 8}, 3));
}

// Thousands of shuffles of every size: never the top row in order, always solvable, and the
// fix leaves the top row as the shuffle drew it.
TEST(KlotskiShuffle, EveryShuffleIsSolvableAndNeverStartsWithTheTopRowInOrder) {
  Rng rng(5);
  int fixed = 0;
  for (int n = 3; n <= 8; ++n) {
    for (int i = 0; i < 2000; ++i) {
      const std::vector<int> numbers = ProduceRandMap(n, true, rng);
      ASSERT_EQ(static_cast<int>(numbers.size()), n * n - 1);
      EXPECT_FALSE(IsOrder(numbers, n));
      std::vector<int> cells = numbers;
      cells.push_back(KlotskiBoard::Hole);
      ASSERT_TRUE(IsSolvable(n, cells)) << "size " << n << " draw " << i;
    }
    // The fix itself: an unsolvable draw is turned solvable without touching the top row.
    std::vector<int> draw;
    for (int k = 1; k < n * n; ++k) draw.push_back(k);
    std::swap(draw[0], draw[1]);  // one swap: unsolvable
    const std::vector<int> before = draw;
    MakeSolvable(n, draw);
    EXPECT_NE(draw, before);
    EXPECT_TRUE(std::equal(draw.begin(), draw.begin() + n, before.begin()));
    fixed += draw != before;
  }
  EXPECT_EQ(fixed, 6);
  EXPECT_EQ(ProduceRandMap(3, false, rng), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace gb::test
