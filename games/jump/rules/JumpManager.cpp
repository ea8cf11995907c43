#include "games/jump/rules/JumpManager.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

namespace gb {

JumpManager::JumpManager(JumpView& view, JumpStore& store, ITimer& timer)
    : view_(view), store_(store), timer_(timer), world_(std::make_unique<JumpWorld>()) {}

JumpManager::~JumpManager() = default;

void JumpManager::Start() {
  world_ = std::make_unique<JumpWorld>();
  step_.Reset();
  // The piece starts standing on the first box: that touch is not a landing.
  touching_.assign(1, world_->FirstStage().body);
  direction_ = JumpDefs::Direction;
  curStage_ = world_->FirstStage();
  enableInput_ = true;
  pressing_ = false;
  gameOver_ = false;
  gameOvers_ = 0;
  landed_ = 0;
  best_ = std::max(0, store_.GetStringAsInt(kJumpBestKey));
  bestAtStart_ = best_;
  lastLanding_ = LandingKind::SameStage;
  // The camera keeps its offset from where the piece starts; every follow restores it.
  const Vec3 anchor = world_->PiecePosition();
  camera_.Place(anchor + JumpDefs::CameraStartOffset);
  cameraRelativePosition_ = camera_.Position() - anchor;
  view_.GameStarted();
  view_.StageSpawned(curStage_);
  SpawnStage();
}

void JumpManager::Update(double dt) {
  step_.Advance(dt, [this](double seconds) { StepOnce(seconds); });
}

void JumpManager::StepOnce(double seconds) {
  world_->Step(seconds);
  if (gameOver_) FollowTheFall();
  camera_.Advance(seconds);
  JudgeNewContacts();
}

void JumpManager::FollowTheFall() {
  // A miss is seen to the end: the camera keeps the falling piece in view and settles on it once
  // it lies still.
  const Vec3 target = world_->PiecePosition() + cameraRelativePosition_;
  if (!(target == camera_.Target())) camera_.MoveTo(target, JumpDefs::FallFollowSeconds);
}

void JumpManager::JudgeNewContacts() {
  const std::vector<engine::physics::Contact> contacts = world_->PieceContacts();
  std::vector<BodyId> now;
  now.reserve(contacts.size());
  for (const auto& contact : contacts) now.push_back(contact.other);
  // The new list is stored before judging, even after game over. If the piece touched box 0 and
  // now touches box 0 and the ground, only the ground is judged; a hop counts again because the
  // list empties in the air.
  const std::vector<BodyId> before = std::move(touching_);
  touching_ = std::move(now);
  if (gameOver_) return;
  for (const auto& contact : contacts) {
    if (std::find(before.begin(), before.end(), contact.other) != before.end()) continue;
    OnContact(contact);
    if (gameOver_) return;
  }
}

void JumpManager::OnContact(const engine::physics::Contact& contact) {
  engine::LogInfo(world_->Physics().Name(contact.other));
  lastLanding_ = ClassifyLanding(contact, *world_, curStage_, world_->PiecePosition());
  switch (lastLanding_) {
    case LandingKind::NextStage:
      LandOn(*world_->StageOf(contact.other));
      break;
    case LandingKind::SameStage:
      enableInput_ = true;
      view_.Landed(landed_, false);
      break;
    case LandingKind::Ground:
    case LandingKind::Miss:
      OnGameOver();
      break;
  }
}

void JumpManager::LandOn(const StageBox& box) {
  curStage_ = box;
  ++landed_;
  // Kept as soon as it is beaten: leaving through Home mid-run has no game over to write it.
  if (landed_ > best_) {
    best_ = landed_;
    store_.SetStringInt(kJumpBestKey, best_);
  }
  SpawnStage();
  camera_.MoveTo(world_->PiecePosition() + cameraRelativePosition_, JumpDefs::CameraFollowSeconds);
  enableInput_ = true;
  view_.Landed(landed_, true);
}

void JumpManager::SpawnStage() {
  const Vec3 at = curStage_.centre + direction_ * JumpDefs::SpawnFactor;
  const StageBox box = world_->AddStage(at, JumpDefs::StageYaw);
  // On box 5 this keeps indices from 2 up; on box 0 the limit is -3 and nothing goes.
  world_->DropStagesBefore(curStage_.index - JumpDefs::BoxesKeptBehind);
  view_.StageSpawned(box);
}

double JumpManager::HeldSeconds() const {
  return pressing_ ? std::max(0.0, timer_.Now() - startTime_) : 0.0;
}

void JumpManager::OnPress() {
  if (!enableInput_ || pressing_) return;
  pressing_ = true;
  startTime_ = timer_.Now();
}

void JumpManager::OnRelease() {
  if (!pressing_) return;
  // Read before pressing_ is cleared, since HeldSeconds gives 0 with no press.
  const double elapse = HeldSeconds();
  pressing_ = false;
  if (!enableInput_) return;
  OnJump(elapse);
  view_.Jumped(elapse);
  enableInput_ = false;
}

void JumpManager::OnJump(double elapse) {
  // A press of 0.5 s gives e = 1, so the launch is (2, 5, 0).
  const auto e = static_cast<float>(elapse) * JumpDefs::Factor;
  world_->Launch({direction_.x * e, direction_.y * e + JumpDefs::LiftSpeed, direction_.z * e});
}

void JumpManager::OnGameOver() {
  if (gameOver_) return;
  gameOver_ = true;
  ++gameOvers_;
  enableInput_ = false;
  pressing_ = false;
  engine::LogInfo("游戏结束");
  // Let go of the piece so it tips off an edge or slides down a side.
  world_->ReleasePiece();
  view_.GameOver(landed_, best_, landed_ > bestAtStart_);
}

}  // namespace gb
