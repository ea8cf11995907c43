#pragma once
// Plain value types of the rigid-body world, free of the physics library's own types, so code
// above the engine layer can describe bodies and read contacts without including it.
// Units are metres, seconds and kilograms; y is up.
#include <string>
#include <vector>

namespace engine::physics {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
};

// A rotation as a unit quaternion.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  friend bool operator==(Quat, Quat) = default;
};

// 0 is no body.
using BodyId = int;

// A box-shaped rigid body. Its centre of mass is at its origin, the centre of the box.
struct BoxDesc {
  std::string name;  // reported with its contacts
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};
  Vec3 position;
  float yawDegrees = 0;  // turn about the vertical axis
  float mass = 0;        // 0: static, never moves
  float friction = 0.5f;
  float restitution = 0;
  bool keepUpright = false;  // no rotation at all (angular factor 0)
};

struct ContactPoint {
  Vec3 position;  // on the surface of the other body, world space
  Vec3 normal;    // the other body's surface normal there, pointing toward the body asked about
  float distance = 0;  // negative when the bodies overlap
};

// One pair's contact manifold: the other body and the points the engine keeps for the pair.
struct Contact {
  BodyId other = 0;
  std::vector<ContactPoint> points;
};

}  // namespace engine::physics
