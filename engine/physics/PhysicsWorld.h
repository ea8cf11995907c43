#pragma once
// A small rigid-body world of boxes: gravity, box colliders, one solver step at a time, and the
// contact manifolds read back as plain points and normals. The physics library stays behind this
// header; the caller decides the step length (a fixed step on the game clock replays exactly, as
// the library is deterministic for the same sequence of calls in a fresh world).
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine::physics {

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Vec3 gravity);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  BodyId AddBox(const BoxDesc& desc);
  // Unknown ids are ignored.
  void Remove(BodyId body);
  bool Has(BodyId body) const;
  std::size_t BodyCount() const;

  // Exactly one solver step of `seconds` (no internal sub-stepping or interpolation).
  void Step(float seconds);

  Vec3 Position(BodyId body) const;
  Quat Rotation(BodyId body) const;
  Vec3 Velocity(BodyId body) const;
  // Wakes the body if it was resting.
  void SetVelocity(BodyId body, Vec3 velocity);
  void SetKeepUpright(BodyId body, bool upright);
  const std::string& Name(BodyId body) const;
  Vec3 HalfExtents(BodyId body) const;
  float YawDegrees(BodyId body) const;  // as placed

  // Every pair touching `body` now (points closer than `touchDistance`), in the engine's pair
  // order; a pair without such points is left out.
  std::vector<Contact> Contacts(BodyId body, float touchDistance = 0.01f) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics
