#pragma once
// The jump game's numbers. Distances are in world units (metres), y up, boxes spaced along x.
//
// How far a press carries the piece: the launch velocity is (4 t, 5, 0) for a press of t seconds,
// and the piece lands at the height it left, so it flies 2 * 5 / g seconds and covers 40 t / g.
// With g = 5.4 a press of 0.32 s crosses one spacing (2.4) and one of 0.97 s three.
#include "engine/physics/PhysicsTypes.h"

namespace gb::JumpDefs {

using engine::physics::Vec3;

inline constexpr Vec3 Gravity{0, -5.4f, 0};
inline constexpr Vec3 Direction{2, 0, 0};   // forward direction of jumps and box spacing
inline constexpr float SpawnFactor = 1.2f;  // next box at the current one + Direction * 1.2
inline constexpr float StageYaw = -180;     // every spawned box's turn, degrees about y
inline constexpr float Factor = 2;          // jump strength per second of press
inline constexpr float LiftSpeed = 5;       // upward launch speed, whatever the press
inline constexpr float MaxDistance = 5;     // kept from the design; no rule reads it

// Boxes: 1.6 wide and deep, 1 high, standing on the ground (top at y = 1).
inline constexpr Vec3 BoxHalf{0.8f, 0.5f, 0.8f};
// The piece: 0.5 wide and deep, 1 high; its centre of mass is its origin, the box's centre.
inline constexpr Vec3 PieceHalf{0.25f, 0.5f, 0.25f};
inline constexpr float PieceMass = 1;  // kg; boxes and ground are static (mass 0)
// Friction 1 with restitution 0: the landing impulse (5 kg m/s up) lets friction take up to
// 5 kg m/s of the forward motion, more than any press on a box reaches, so the piece stops where
// it lands instead of sliding or bouncing off.
inline constexpr float PieceFriction = 1;
inline constexpr float BoxFriction = 1;
inline constexpr float GroundFriction = 0.8f;
inline constexpr float Restitution = 0;
inline constexpr Vec3 GroundHalf{1000, 0.5f, 1000};  // top at y = 0

// A contact normal "points straight up" within about 2.5 degrees.
inline constexpr float UpNormalMinY = 0.999f;
// A contact point this close to a box's top face is on it.
inline constexpr float EdgeMargin = 0.02f;

inline constexpr double PhysicsStep = 1.0 / 60.0;  // fixed step on the game clock
inline constexpr double CameraFollowSeconds = 1.0;
// After a miss the camera eases after the falling piece, catching up this long after it stops.
inline constexpr double FallFollowSeconds = 0.6;
inline constexpr double HeadRiseSeconds = 0.2;
inline constexpr float HeadHeight = 1.5f;  // the head's local height when standing
// The camera's offset from the piece's start, taken when the game starts.
inline constexpr Vec3 CameraStartOffset{-5.5f, 7.5f, 9.5f};
// Boxes kept in the world behind the current one (older ones are out of sight and removed).
inline constexpr int BoxesKeptBehind = 3;

}  // namespace gb::JumpDefs
