#pragma once
// The jump game's controller, headless: the physics world of ground, piece and boxes; press and
// release; the launch; what each new contact of the piece means; spawning the next box; the
// camera's follow; the count of boxes landed on, the best count and the game over. The screen
// owns it (and its static Inst), forwards presses and frame time, and draws what it reads here.
//
// Time: the press is timed on the injected clock; the physics and the camera advance in fixed
// steps of the frame time given to Update, so the same presses at the same times replay the same
// game bit for bit.
#include <memory>
#include <vector>

#include "core/FixedStep.h"
#include "core/Timer.h"
#include "games/jump/rules/CameraFollow.h"
#include "games/jump/rules/JumpDefs.h"
#include "games/jump/rules/JumpStore.h"
#include "games/jump/rules/JumpView.h"
#include "games/jump/rules/JumpWorld.h"
#include "games/jump/rules/LandingRules.h"

namespace gb {

class JumpManager {
 public:
  JumpManager(JumpView& view, JumpStore& store, ITimer& timer);
  ~JumpManager();
  JumpManager(const JumpManager&) = delete;
  JumpManager& operator=(const JumpManager&) = delete;

  // A new game: a fresh world with the piece on the first box, the camera's offset taken, and
  // one box spawned ahead.
  void Start();
  void Restart() { Start(); }

  // Frame time on the game clock; runs the physics steps that are due.
  void Update(double dt);

  // Pointer or Space down and up. A press counts only while input is enabled; its release jumps.
  void OnPress();
  void OnRelease();
  // The press is dropped without a jump (a panel came over the game while it was held).
  void CancelPress() { pressing_ = false; }
  // Throws the piece for a press of `elapse` seconds.
  void OnJump(double elapse);
  // The next box at the current one's position plus direction x 1.2, turned (0, -180, 0).
  void SpawnStage();
  void OnGameOver();

  bool EnableInput() const { return enableInput_; }
  bool Pressing() const { return pressing_; }
  // Seconds the current press has been held; 0 when none.
  double HeldSeconds() const;
  bool IsGameOver() const { return gameOver_; }
  int Landed() const { return landed_; }
  int Best() const { return best_; }
  int GameOvers() const { return gameOvers_; }  // in this game: 0 or 1

  const JumpWorld& World() const { return *world_; }
  const StageBox& CurStage() const { return curStage_; }
  Vec3 CameraPosition() const { return camera_.Position(); }
  bool CameraFollowing() const { return camera_.Moving(); }
  Vec3 CameraTarget() const { return camera_.Target(); }
  Vec3 CameraRelativePosition() const { return cameraRelativePosition_; }
  Vec3 Direction() const { return direction_; }
  // The kind of the last new contact the rules judged.
  LandingKind LastLanding() const { return lastLanding_; }

 private:
  void StepOnce(double seconds);
  void JudgeNewContacts();
  void OnContact(const engine::physics::Contact& contact);
  void LandOn(const StageBox& box);
  void FollowTheFall();

  JumpView& view_;
  JumpStore& store_;
  ITimer& timer_;

  std::unique_ptr<JumpWorld> world_;
  FixedStep step_{JumpDefs::PhysicsStep};
  CameraFollow camera_;
  StageBox curStage_;
  Vec3 direction_;
  Vec3 cameraRelativePosition_;
  std::vector<BodyId> touching_;  // bodies the piece touched after the last step

  bool enableInput_ = true;
  bool pressing_ = false;
  double startTime_ = 0;
  bool gameOver_ = false;
  int gameOvers_ = 0;
  int landed_ = 0;
  int best_ = 0;
  int bestAtStart_ = 0;  // the best this game has to beat
  LandingKind lastLanding_ = LandingKind::SameStage;
};

}  // namespace gb
