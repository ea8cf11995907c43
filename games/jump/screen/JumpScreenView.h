#pragma once
// What the jump screen shows around the rules: the 3D stage built each frame from the rules'
// bodies and camera, the charge (the piece squashes and the box under it sinks while a press is
// held, both spring back as the piece leaves, the head rises back to its height over 0.2 s), new
// boxes dropping into place, the count and best count, the first-jump hint, and the result panel
// after a game over.
#include <functional>
#include <map>
#include <memory>

#include "core/Timer.h"
#include "engine/scene/Node.h"
#include "games/jump/rules/JumpManager.h"
#include "games/jump/rules/JumpView.h"
#include "games/jump/screen/StageComponent.h"
#include "games/jump/screen/StageRenderer.h"

namespace gb {

class JumpScreenView final : public JumpView {
 public:
  // Charge shown while held: full squash at the longest press that still lands on the next box
  // (its far rim), so the cue fills over the presses that count instead of a slow second.
  static constexpr double kFullChargeSeconds =
      (JumpDefs::Direction.x * JumpDefs::SpawnFactor + JumpDefs::BoxHalf.x) /
      (JumpDefs::Direction.x * JumpDefs::Factor * 2 * JumpDefs::LiftSpeed / -JumpDefs::Gravity.y);
  static constexpr float kMaxSquash = 0.5f;  // of the body's height
  static constexpr float kMaxSink = 0.15f;   // of the box's top, world units
  static constexpr double kDropSeconds = 0.3;
  static constexpr float kDropHeight = 1.6f;
  static constexpr float kLookAhead = 0.45f;  // of the jump direction (2 units), past the piece
  static constexpr float kLookUp = 0.7f;      // world units above the piece
  // The piece tips off or comes to rest before the result comes up.
  static constexpr double kResultDelaySeconds = 0.9;

  JumpScreenView(engine::Node& screen, ITimer& timer);
  ~JumpScreenView() override;
  JumpScreenView(const JumpScreenView&) = delete;
  JumpScreenView& operator=(const JumpScreenView&) = delete;

  void Attach(JumpManager& manager, std::function<void()> onRestart, std::function<void()> onHome);

  void GameStarted() override;
  void StageSpawned(const StageBox& box) override;
  void Jumped(double heldSeconds) override;
  void Landed(int landed, bool newBox) override;
  void GameOver(int landed, int best, bool newBest) override;

  // Once per frame after the rules' update: animations, then the stage when anything moved.
  void Update(double dt);
  // Whether anything on the stage moves (the frame loop must keep drawing).
  bool Live() const;
  void RefreshTexts();

  bool ResultOpen() const { return result_ != nullptr; }
  void HideResult();
  engine::Node* Result() const { return result_; }
  const StageFrame& Frame() const { return frame_; }
  const StageComponent& Stage() const { return *stage_; }

 private:
  void BuildFrame();
  void ShowResult();
  float Charge() const;  // 0..1 of the press being held
  float Spring() const;  // 1 right after a release, 0 once the head stands again

  engine::Node& screen_;
  ITimer& timer_;
  JumpManager* manager_ = nullptr;
  std::function<void()> onRestart_, onHome_;

  StageComponent* stage_ = nullptr;
  engine::Node* count_ = nullptr;
  engine::Node* result_ = nullptr;
  StageRenderer renderer_;
  StageFrame frame_;

  double now_ = 0;
  double releasedAt_ = -1;           // view time of the last release
  float releasedCharge_ = 0;         // the charge at that moment
  int releasedStage_ = -1;           // the box it was released from
  std::map<int, double> spawnedAt_;  // box index -> view time it appeared
  bool dirty_ = true;
  bool jumpedThisGame_ = false;
  int landed_ = 0, best_ = 0;
  bool newBest_ = false;
  ITimer::Handle resultTimer_ = 0;
};

}  // namespace gb
