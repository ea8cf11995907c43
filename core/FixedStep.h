#pragma once
// A fixed-step accumulator on the game clock: the frame's time is banked and spent in equal steps,
// so a simulation advances the same way whatever the frame rate. After a long stall (a breakpoint,
// a minimised window) at most `maxSteps` steps run in one frame and the rest of the backlog is
// dropped, so the game slows down instead of freezing to catch up.
#include <algorithm>

namespace gb {

class FixedStep {
 public:
  explicit FixedStep(double step, int maxSteps = 8)
      : step_(step), maxSteps_(std::max(1, maxSteps)) {}

  // Banks `dt` seconds and calls `stepFn(step)` once per whole step due; returns the steps run.
  template <class StepFn>
  int Advance(double dt, StepFn&& stepFn) {
    if (dt > 0) banked_ += dt;
    int steps = 0;
    while (banked_ + kSlack >= step_ && steps < maxSteps_) {
      banked_ -= step_;
      ++steps;
      stepFn(step_);
    }
    if (steps == maxSteps_ && banked_ >= step_) banked_ = 0;  // capped catch-up: drop the backlog
    if (banked_ < 0) banked_ = 0;
    return steps;
  }

  double Step() const { return step_; }
  // The part of a step banked but not yet run, in [0, 1): for drawing between two states.
  double Alpha() const { return banked_ / step_; }
  void Reset() { banked_ = 0; }

 private:
  // Frames of exactly one step (1/60 s) must not lose a step to rounding.
  static constexpr double kSlack = 1e-9;
  double step_;
  int maxSteps_;
  double banked_ = 0;
};

}  // namespace gb
