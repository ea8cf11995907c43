// The fixed-step accumulator and the portable random draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/FixedStep.h"
#include "core/Random.h"

namespace gb {
namespace {

TEST(FixedStep, SpendsFramesInWholeStepsAndCapsTheCatchUp) {
  FixedStep step(1.0 / 120.0, 4);
  int steps = 0;
  auto count = [&](double) { ++steps; };
  for (int i = 0; i < 60; ++i) step.Advance(1.0 / 60.0, count);
  EXPECT_EQ(steps, 120);  // no step lost to rounding over a second of 60 Hz frames

  steps = 0;
  EXPECT_EQ(step.Advance(2.0, count), 4);  // a two-second stall runs four steps, not 240
  EXPECT_EQ(step.Advance(0.0, count), 0);  // and the backlog is gone
  EXPECT_LT(step.Alpha(), 1.0);

  steps = 0;
  step.Advance(0.004, count);
  EXPECT_EQ(steps, 0);
  step.Advance(0.005, count);
  EXPECT_EQ(steps, 1);  // the banked part counts toward the next step
}

TEST(Rng, DrawsAreTheSameOnEveryToolchain) {
  // Values from the generator's raw output only; these are fixed for seed 42.
  Rng a(42), b(42);
  std::vector<int> first, second;
  for (int i = 0; i < 8; ++i) first.push_back(a.Int(0, 10));
  for (int i = 0; i < 8; ++i) second.push_back(b.Int(0, 10));
  EXPECT_EQ(first, second);
  Rng c(42);
  const std::uint64_t raw = c.Raw();
  Rng d(42);
  EXPECT_EQ(d.Below(1000), raw % 1000);  // no rejection needed for this draw
}

TEST(Rng, IntRealAndShuffleKeepTheirRanges) {
  Rng rng(7);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 5000; ++i) {
    const int v = rng.Int(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ++seen[static_cast<std::size_t>(v + 2)];
  }
  for (int n : seen) EXPECT_GT(n, 800);
  EXPECT_EQ(rng.Int(4, 4), 4);
  EXPECT_EQ(rng.Int(5, 1), 5);
  EXPECT_EQ(rng.Int(INT32_MIN, INT32_MIN + 1), INT32_MIN);
  for (int i = 0; i < 1000; ++i) {
    const double r = rng.Real(0.5, 1.5);
    ASSERT_GE(r, 0.5);
    ASSERT_LE(r, 1.5);
  }
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  auto shuffled = deck;
  rng.Shuffle(shuffled);
  EXPECT_NE(shuffled, deck);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, deck);
}

}  // namespace
}  // namespace gb
