#pragma once
// The camera's move to a new place over a fixed time, advanced in the physics steps so a replay
// moves it the same way. Eased out; it ends exactly at its target.
#include "engine/physics/PhysicsTypes.h"

namespace gb {

class CameraFollow {
 public:
  using Vec3 = engine::physics::Vec3;

  void Place(Vec3 at);
  void MoveTo(Vec3 target, double seconds);
  void Advance(double dt);

  Vec3 Position() const { return position_; }
  Vec3 Target() const { return to_; }
  bool Moving() const { return moving_; }

 private:
  Vec3 from_, to_, position_;
  double elapsed_ = 0, duration_ = 0;
  bool moving_ = false;
};

}  // namespace gb
