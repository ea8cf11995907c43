#pragma once
// What a new contact of the piece means. The engine reports a face-on-face touch of two boxes as
// up to four points (the corners of the touching patch); the piece has landed cleanly when its
// whole base lies on a box's top face: every point's normal points straight up and no point lies
// on the rim of the face (a base that sticks out over the edge is clipped there, so its points
// sit on the rim). Anything else touching a box is a side or edge contact.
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

// The whole base on the top face of `box` (half extents `half`).
bool RestsFlatOnTop(const std::vector<engine::physics::ContactPoint>& points, const StageBox& box,
                    Vec3 half);

// `other` is the body touched; `current` the box the piece stood on.
LandingKind ClassifyLanding(const engine::physics::Contact& contact, const JumpWorld& world,
                            const StageBox& current);

}  // namespace gb
