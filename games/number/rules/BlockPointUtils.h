#pragma once
// Chooses the values of new blocks: 2^1 up to 2^HighestExponent, the range widening as the merge
// results grow (up to 2..64 by ordinary play, one step more for every fourth result of 2048 or
// more that equals or beats the highest so far).
#include <cstdint>

#include "core/Random.h"

namespace gb {

class BlockPointUtils {
 public:
  static constexpr int FirstLimitPoint = 2048;
  static constexpr int FirstLimitExponent = 7;
  static constexpr int StartPoint = 4;
  static constexpr int StartExponent = 2;
  static constexpr int OrdinaryMaxExponent = 6;  // below FirstLimitPoint new blocks stop at 64
  static constexpr int MaxExponent = 30;         // keeps every value an int32

  void Reset();
  // Records a merge result.
  void SetPoint(int Point);
  // A new block value; writes the "RandomPoint->" log line.
  int RandomPoint(Rng& rng) const;

  int HighestPoint = StartPoint;
  int HighestExponent = StartExponent;
  int ReachHighestPointCount = 0;

  friend bool operator==(const BlockPointUtils&, const BlockPointUtils&) = default;
};

// log2 of a power of two (0 for values below 2).
int Log2(std::int64_t powerOfTwo);
bool IsPowerOfTwo(std::int64_t v);

}  // namespace gb
