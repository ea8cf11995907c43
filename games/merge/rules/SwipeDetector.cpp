/*
 * Compares a touch's horizontal and vertical travel with one threshold and returns the direction
 * of the longer one, or nothing while neither has passed it.
 */
#include "games/merge/rules/SwipeDetector.h"

#include <cmath>

#include "games/merge/rules/CompoundDefs.h"

namespace gb {

std::optional<MoveDirection> DetectSwipe(engine::Vec2 start, engine::Vec2 current) {
  const float dx = std::fabs(current.x - start.x);
  const float dy = std::fabs(current.y - start.y);
  constexpr auto threshold = static_cast<float>(CompoundDefs::SwipeThreshold);
  // Travel of exactly the threshold is still no swipe, and one axis beyond it is enough.
  if (dx <= threshold && dy <= threshold) return std::nullopt;
  if (dx > dy) return current.x > start.x ? MoveDirection::Right : MoveDirection::Left;
  return current.y < start.y ? MoveDirection::Down : MoveDirection::Up;
}

}  // namespace gb
