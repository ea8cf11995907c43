#pragma once
// Turns a touch's travel into a swipe direction once it has gone far enough.
#include <optional>

#include "core/SharedTypes.h"
#include "engine/base/Geometry.h"

namespace gb {

// Screen units, y growing upward. The dominant axis wins; a tie counts as vertical.
std::optional<MoveDirection> DetectSwipe(engine::Vec2 start, engine::Vec2 current);

}  // namespace gb
