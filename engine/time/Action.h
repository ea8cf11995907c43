#pragma once
// Timed actions. An interval action is a pure function of its local time; composites (sequence,
// parallel, repeat, yoyo, eased) place their children on one timeline. A callback is a zero-length
// step that fires when the playhead passes it going forward.
//
// An action holds the state of one run (start values read, callbacks fired), so one ActionPtr is
// run by one tween at a time and appears once in a composite.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/time/Ease.h"

namespace engine {

inline constexpr double kForever = std::numeric_limits<double>::infinity();

// Handed down a walk so it stops as soon as a callback killed or completed its own tween (or
// destroyed the tween's owner): nothing is applied to a dead object after that.
class Playback {
 public:
  Playback() = default;
  explicit Playback(const bool* halted) : halted_(halted) {}
  bool Halted() const { return halted_ != nullptr && *halted_; }

 private:
  const bool* halted_ = nullptr;
};

class Action {
 public:
  Action() = default;
  virtual ~Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  // Seconds; kForever for endless repeats.
  virtual double Duration() const = 0;
  // A fresh run: start values are read here (or when a composite first reaches the child).
  virtual void Start() = 0;
  // Back to before t = 0, keeping the start values read; callbacks may fire again.
  virtual void Rewind() = 0;
  // Moves the playhead to t (held in [0, Duration]) and applies the values for it. Callbacks
  // passed going forward fire in timeline order.
  virtual void Seek(double t, const Playback& playback) = 0;
  // Seconds after local time t during which seeking changes nothing and fires nothing (a delay):
  // the frame loop may sleep through them instead of drawing identical frames. 0 when unsure.
  virtual double QuietFor(double /*t*/) const { return 0; }
};
using ActionPtr = std::shared_ptr<Action>;

namespace tw {
ActionPtr Value(float from, float to, double seconds, std::function<void(float)> apply,
                Ease ease = Ease::Linear);
ActionPtr Value(Vec2 from, Vec2 to, double seconds, std::function<void(Vec2)> apply,
                Ease ease = Ease::Linear);
// Start value read when the action starts (not when built): the basis of node
// MoveTo/ScaleTo/FadeTo.
ActionPtr ValueFrom(std::function<float()> from, float to, double s,
                    std::function<void(float)> apply, Ease ease = Ease::Linear);
ActionPtr ValueFrom(std::function<Vec2()> from, Vec2 to, double s, std::function<void(Vec2)> apply,
                    Ease ease = Ease::Linear);
// Moves from the start value to `to` in `jumps` hops, each rising `height` above the straight line.
ActionPtr Jump(std::function<Vec2()> from, Vec2 to, float height, int jumps, double s,
               std::function<void(Vec2)> apply, Ease ease = Ease::Linear);
ActionPtr Delay(double seconds);
ActionPtr Call(std::function<void()> fn);  // zero-length step
ActionPtr Sequence(std::vector<ActionPtr> steps);
ActionPtr Parallel(std::vector<ActionPtr> steps);  // as long as its longest child
// Plays `a` `times` times (-1: for ever); start values are read once, so each pass replays them.
ActionPtr Repeat(ActionPtr a, int times);
// `times` passes, alternately forward and backward (-1: for ever); 2 = there and back again.
ActionPtr Yoyo(ActionPtr a, int times);
// Eases the whole inner timeline (held in [0, 1]: overshooting curves clamp at the ends).
ActionPtr Eased(ActionPtr a, Ease e);
// Plays `a` in steps of `stepSeconds`, drawing nothing between them (callbacks wait for a step).
ActionPtr Stepped(ActionPtr a, double stepSeconds);
}  // namespace tw

}  // namespace engine
