#pragma once
// The jump game's bodies in the rigid-body world: the ground, the piece and the row of boxes,
// with the game's materials. It knows nothing of the rules; JumpManager decides what a contact
// means.
#include <deque>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace gb {

using engine::physics::BodyId;
using engine::physics::Vec3;

struct StageBox {
  BodyId body = 0;
  int index = 0;  // 0 for the first box, then one more per spawned box
  Vec3 centre;
  float yawDegrees = 0;
};

class JumpWorld {
 public:
  JumpWorld();

  // The piece stands on a first box at the origin.
  BodyId Ground() const { return ground_; }
  BodyId Piece() const { return piece_; }
  const StageBox& FirstStage() const { return stages_.front(); }

  const StageBox& AddStage(Vec3 centre, float yawDegrees);
  // Removes boxes older than `keepFrom` (their index), which are out of sight.
  void DropStagesBefore(int keepFrom);
  const std::deque<StageBox>& Stages() const { return stages_; }
  const StageBox* StageOf(BodyId body) const;

  void Step(double seconds) { physics_.Step(static_cast<float>(seconds)); }
  void Launch(Vec3 velocity) { physics_.SetVelocity(piece_, velocity); }
  // After a miss the piece is let go to tip over the edge or slide down a side.
  void ReleasePiece() { physics_.SetKeepUpright(piece_, false); }

  Vec3 PiecePosition() const { return physics_.Position(piece_); }
  const engine::physics::PhysicsWorld& Physics() const { return physics_; }
  std::vector<engine::physics::Contact> PieceContacts() const { return physics_.Contacts(piece_); }

 private:
  engine::physics::PhysicsWorld physics_;
  BodyId ground_ = 0;
  BodyId piece_ = 0;
  std::deque<StageBox> stages_;
  int nextIndex_ = 0;
};

}  // namespace gb
