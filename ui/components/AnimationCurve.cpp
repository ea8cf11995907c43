/*
 * Turns a time into a value by interpolating between the two neighbouring keys. Both constructors
 * leave keys_ non-empty, which Evaluate needs before it reads the ends.
 */
#include "ui/components/AnimationCurve.h"

#include <algorithm>

namespace gb {

AnimationCurve::AnimationCurve() : keys_{{0, 0}, {1, 1}} {}

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  if (keys_.empty()) keys_ = {{0, 0}, {1, 1}};
  // Stable, so keys that share a time keep their given order and form a jump; between the ends,
  // the last of them gives the value at that exact time.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float t) const {
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  auto after = std::upper_bound(keys_.begin(), keys_.end(), t,
                                [](float time, const CurveKey& k) { return time < k.time; });
  const CurveKey& b = *after;
  const CurveKey& a = *(after - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  return a.value + (b.value - a.value) * ((t - a.time) / span);
}

}  // namespace gb
