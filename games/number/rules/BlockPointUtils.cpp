/*
 * Tracks how far merge results have climbed and draws new block values from the range that allows.
 * SetPoint feeds the state and RandomPoint reads it.
 */
#include "games/number/rules/BlockPointUtils.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/base/Log.h"

namespace gb {

int Log2(std::int64_t powerOfTwo) {
  if (powerOfTwo < 2) return 0;
  return std::bit_width(static_cast<std::uint64_t>(powerOfTwo)) - 1;
}

bool IsPowerOfTwo(std::int64_t v) {
  return v > 0 && (v & (v - 1)) == 0;
}

void BlockPointUtils::Reset() {
  HighestPoint = StartPoint;
  HighestExponent = StartExponent;
  ReachHighestPointCount = 0;
}

// Results below HighestPoint change nothing. A first 128 gives min(7, 6), so exponent 6; from
// there the fourth counted result of 2048 or more raises it to 7 and the count starts again.
void BlockPointUtils::SetPoint(int Point) {
  if (Point < HighestPoint) return;
  HighestPoint = Point;
  if (Point < FirstLimitPoint) {
    HighestExponent = std::min(Log2(Point), OrdinaryMaxExponent);
    return;
  }
  if (++ReachHighestPointCount >= 4) {
    ReachHighestPointCount = 0;
    HighestExponent = std::min(HighestExponent + 1, MaxExponent);
  }
}

int BlockPointUtils::RandomPoint(Rng& rng) const {
  engine::LogInfo("RandomPoint->" + std::to_string(HighestExponent));
  const int k = rng.Int(1, std::max(HighestExponent, 1) + 1);
  return 1 << k;
}

}  // namespace gb
