#pragma once
// Board positions to grid keys.
#include "core/Vector3.h"
#include "engine/base/Geometry.h"

namespace gb {

struct V3extention {
  // x and y each rounded to the nearest integer, halves to the even neighbour; z is dropped.
  static engine::Vec2 Round(const Vector3& v);
};

}  // namespace gb
