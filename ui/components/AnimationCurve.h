#pragma once
// A custom easing curve: keys of (time, value) joined by straight lines and held flat past the
// first and last key. Without keys it is the straight line from (0, 0) to (1, 1).
#include <vector>

namespace gb {

struct CurveKey {
  float time = 0;
  float value = 0;
};

class AnimationCurve {
 public:
  AnimationCurve();
  // Keys in any order; they are sorted by time.
  explicit AnimationCurve(std::vector<CurveKey> keys);

  float Evaluate(float t) const;
  const std::vector<CurveKey>& Keys() const { return keys_; }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace gb
