#pragma once
// A point of the 3D scene space the games' payloads use (z is 0 on the boards).
namespace gb {

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

}  // namespace gb
