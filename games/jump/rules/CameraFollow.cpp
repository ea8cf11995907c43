/*
 * Moves a position to a target over time, easing out: halfway through the time it has covered 0.75
 * of the way.
 */
#include "games/jump/rules/CameraFollow.h"

namespace gb {

void CameraFollow::Place(Vec3 at) {
  from_ = to_ = position_ = at;
  moving_ = false;
}

void CameraFollow::MoveTo(Vec3 target, double seconds) {
  // A move begun during another starts from the current position, without a jump.
  from_ = position_;
  to_ = target;
  elapsed_ = 0;
  duration_ = seconds;
  moving_ = true;
  if (!(seconds > 0)) Advance(0);
}

void CameraFollow::Advance(double dt) {
  if (!moving_) return;
  elapsed_ += dt;
  if (elapsed_ + 1e-9 >= duration_) {
    position_ = to_;
    moving_ = false;
    return;
  }
  const double t = elapsed_ / duration_;
  const auto eased = static_cast<float>(1 - (1 - t) * (1 - t));  // out-quad
  position_ = from_ + (to_ - from_) * eased;
}

}  // namespace gb
