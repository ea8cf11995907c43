#pragma once
// The jump rules on a virtual clock with a recording view and a memory store, and the few moves a
// test makes: hold a press for a time, let frames pass, wait until the piece has settled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Timer.h"
#include "engine/base/Log.h"
#include "games/jump/rules/JumpDefs.h"
#include "games/jump/rules/JumpManager.h"
#include "persistence/MemoryGameStore.h"

namespace gb::test {

class RecordingJumpView final : public JumpView {
 public:
  void GameStarted() override { calls.push_back("started"); }
  void StageSpawned(const StageBox& box) override {
    calls.push_back("spawn " + std::to_string(box.index));
  }
  void Jumped(double) override { calls.push_back("jumped"); }
  void Landed(int landed, bool newBox) override {
    calls.push_back((newBox ? "landed " : "hop ") + std::to_string(landed));
  }
  void GameOver(int landed, int best, bool newBest) override {
    calls.push_back("over " + std::to_string(landed) + " best " + std::to_string(best) +
                    (newBest ? " new" : ""));
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  std::vector<std::string> calls;
};

class JumpRig {
 public:
  JumpRig() : manager(view, store, timer) { manager.Start(); }

  // One frame of the game clock, as the screen gives it.
  void Frame(double dt = JumpDefs::PhysicsStep) {
    timer.Advance(dt);
    manager.Update(dt);
  }
  void Frames(double seconds) {
    const int n = static_cast<int>(seconds / JumpDefs::PhysicsStep + 0.5);
    for (int i = 0; i < n; ++i) Frame();
  }
  // Press, hold `seconds` on the clock, release (the release itself touches no physics).
  void Hold(double seconds) {
    manager.OnPress();
    const int n = static_cast<int>(seconds / JumpDefs::PhysicsStep + 0.5);
    for (int i = 0; i < n; ++i) Frame();
    manager.OnRelease();
  }
  // Frames until input comes back or the game ends (at most `limit` seconds).
  void UntilSettled(double limit = 5) {
    Frame();
    for (double t = 0; t < limit && !manager.EnableInput() && !manager.IsGameOver();
         t += JumpDefs::PhysicsStep) {
      Frame();
    }
  }
  // A press that should carry the piece a horizontal distance `dx` (flat flight, 40 t / g).
  static double PressFor(float dx) {
    const double range = 2.0 * JumpDefs::LiftSpeed * 2.0 * JumpDefs::Factor / -JumpDefs::Gravity.y;
    return dx / range;
  }

  VirtualTimer timer;
  RecordingJumpView view;
  MemoryGameStore<JumpNoSave> store;
  JumpManager manager;
};

}  // namespace gb::test
