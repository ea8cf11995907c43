#pragma once
// The payloads the block puzzle's bus events carry, and the conversions from the rules' cells.
#include <string>
#include <vector>

#include "core/Vector3.h"
#include "games/block/rules/Cell.h"

namespace gb::block {

// "EventShowShadow": the cells of the shadow, empty to clear it, and the shadow's picture.
using ShadowCells = std::vector<Vector3>;

inline Vector3 ToVector3(Cell c) {
  return {static_cast<float>(c.x), static_cast<float>(c.y), 0.0f};
}
inline Cell ToCell(const Vector3& v) {
  return CellAt(v.x, v.y);
}

}  // namespace gb::block
