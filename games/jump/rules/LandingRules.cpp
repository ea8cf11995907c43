#include "games/jump/rules/LandingRules.h"

#include <cmath>

#include "games/jump/rules/JumpDefs.h"

namespace gb {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// `p` in the box's own horizontal frame (its turn about y undone), relative to its centre.
void ToBoxFrame(Vec3 p, const StageBox& box, float& x, float& z) {
  const float dx = p.x - box.centre.x, dz = p.z - box.centre.z;
  const float a = -box.yawDegrees * kDegToRad;
  // Rotation about +y by angle a maps (x, z) to (x cos a + z sin a, -x sin a + z cos a).
  x = dx * std::cos(a) + dz * std::sin(a);
  z = -dx * std::sin(a) + dz * std::cos(a);
}

}  // namespace

std::string_view LandingKindName(LandingKind kind) {
  switch (kind) {
    case LandingKind::Ground:
      return "ground";
    case LandingKind::NextStage:
      return "next box";
    case LandingKind::SameStage:
      return "same box";
    case LandingKind::Miss:
      return "side or edge";
  }
  return "?";
}

bool StandsOnTop(const std::vector<engine::physics::ContactPoint>& points, const StageBox& box,
                 Vec3 half, Vec3 pieceCentre) {
  if (points.empty()) return false;
  const float top = box.centre.y + half.y;
  for (const auto& p : points) {
    if (p.normal.y < JumpDefs::UpNormalMinY) return false;
    if (std::fabs(p.position.y - top) > JumpDefs::EdgeMargin) return false;
  }
  // Upright, the piece stays up while its centre of mass is over the face that carries it.
  float x = 0, z = 0;
  ToBoxFrame(pieceCentre, box, x, z);
  return std::fabs(x) <= half.x && std::fabs(z) <= half.z;
}

LandingKind ClassifyLanding(const engine::physics::Contact& contact, const JumpWorld& world,
                            const StageBox& current, Vec3 pieceCentre) {
  if (contact.other == world.Ground()) return LandingKind::Ground;
  const StageBox* box = world.StageOf(contact.other);
  if (box == nullptr || box->index < current.index) return LandingKind::Miss;
  if (!StandsOnTop(contact.points, *box, JumpDefs::BoxHalf, pieceCentre)) return LandingKind::Miss;
  return box->body == current.body ? LandingKind::SameStage : LandingKind::NextStage;
}

}  // namespace gb
