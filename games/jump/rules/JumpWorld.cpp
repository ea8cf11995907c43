/*
 * Builds the fixed ground, the first box and the upright piece, then lets the row of boxes grow at
 * the back and shrink at the front. The row stays in rising index order because nextIndex_ only
 * goes up, and dropping old boxes relies on that.
 */
#include "games/jump/rules/JumpWorld.h"

#include <string>

#include "games/jump/rules/JumpDefs.h"

namespace gb {

namespace physics = engine::physics;

JumpWorld::JumpWorld() : physics_(JumpDefs::Gravity) {
  physics::BoxDesc ground;
  ground.name = "Ground";
  ground.halfExtents = JumpDefs::GroundHalf;
  ground.position = {0, -JumpDefs::GroundHalf.y, 0};
  ground.friction = JumpDefs::GroundFriction;
  ground.restitution = JumpDefs::Restitution;
  ground_ = physics_.AddBox(ground);

  AddStage({0, JumpDefs::BoxHalf.y, 0}, JumpDefs::StageYaw);

  physics::BoxDesc piece;
  piece.name = "Player";
  piece.halfExtents = JumpDefs::PieceHalf;
  // The box's full height of 1 plus half the piece's gives y = 1.5, so the base starts exactly on
  // the box top.
  piece.position = {0, 2 * JumpDefs::BoxHalf.y + JumpDefs::PieceHalf.y, 0};
  piece.mass = JumpDefs::PieceMass;
  piece.friction = JumpDefs::PieceFriction;
  piece.restitution = JumpDefs::Restitution;
  piece.keepUpright = true;
  piece_ = physics_.AddBox(piece);
}

const StageBox& JumpWorld::AddStage(Vec3 centre, float yawDegrees) {
  physics::BoxDesc box;
  const int index = nextIndex_++;
  box.name = "Box_" + std::to_string(index);
  box.halfExtents = JumpDefs::BoxHalf;
  box.position = centre;
  box.yawDegrees = yawDegrees;
  box.friction = JumpDefs::BoxFriction;
  box.restitution = JumpDefs::Restitution;
  // In a deque, references to the other boxes survive this push.
  stages_.push_back({physics_.AddBox(box), index, centre, yawDegrees});
  return stages_.back();
}

void JumpWorld::DropStagesBefore(int keepFrom) {
  while (!stages_.empty() && stages_.front().index < keepFrom) {
    physics_.Remove(stages_.front().body);
    stages_.pop_front();
  }
}

const StageBox* JumpWorld::StageOf(BodyId body) const {
  for (const StageBox& s : stages_) {
    if (s.body == body) return &s;
  }
  // The ground, the piece and boxes already dropped end up here.
  return nullptr;
}

}  // namespace gb
