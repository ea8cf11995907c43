#pragma once
// What a new contact of the piece means. The engine reports a face-on-face touch of two boxes as
// up to four points (the corners of the touching patch); the piece has landed when it comes down
// flat on a box's top face (every point's normal points straight up, at the face's height) with
// its centre over that face: it then stays standing, even with part of its base over the rim. A
// centre beyond the rim tips it off; anything else touching a box is a side or edge contact.
#include <string_view>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "games/jump/rules/JumpWorld.h"

namespace gb {

enum class LandingKind {
  Ground,     // the game is over
  NextStage,  // a clean landing on a box other than the current one
  SameStage,  // a clean landing back on the current box (a short hop)
  Miss,       // a side, an edge, or a box that does not count
};

std::string_view LandingKindName(LandingKind kind);

// The base flat on the top face of `box` (half extents `half`), the piece's centre over it.
bool StandsOnTop(const std::vector<engine::physics::ContactPoint>& points, const StageBox& box,
                 Vec3 half, Vec3 pieceCentre);

// `other` is the body touched; `current` the box the piece stood on.
LandingKind ClassifyLanding(const engine::physics::Contact& contact, const JumpWorld& world,
                            const StageBox& current, Vec3 pieceCentre);

}  // namespace gb
