#include "core/V3extention.h"

#include <cmath>

namespace gb {
namespace {

// Independent of the floating-point rounding mode, which a library could have changed.
float RoundHalfEven(float value) {
  float floor = std::floor(value);
  float diff = value - floor;
  if (diff > 0.5f) return floor + 1.0f;
  if (diff < 0.5f) return floor;
  return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

}  // namespace

engine::Vec2 V3extention::Round(const Vector3& v) {
  return {RoundHalfEven(v.x), RoundHalfEven(v.y)};
}

}  // namespace gb
