/*
 * Builds the action objects behind the tw functions. Each function moves its arguments into a new
 * shared action, and nothing plays until that action is started and sought. Null children are
 * dealt with before a composite is constructed, because the composite constructors read their
 * children's durations at once.
 */
#include "engine/time/Action.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/time/CompositeActions.h"
#include "engine/time/LeafActions.h"

namespace engine {
namespace {

// A missing step is a caller's bug; it becomes an empty step instead of a crash mid-animation.
ActionPtr OrEmpty(ActionPtr a, const char* where) {
  if (a) return a;
  LogError(std::string("tween: null action given to ") + where);
  return std::make_shared<DelayAction>(0);
}

// A list can simply lose its null steps, while a wrapper with a single child needs something to
// hold, hence OrEmpty. Several nulls in one list give one log line.
std::vector<ActionPtr> WithoutNulls(std::vector<ActionPtr> steps, const char* where) {
  auto nulls = std::erase(steps, nullptr);
  if (nulls > 0) LogError(std::string("tween: null step dropped from ") + where);
  return steps;
}

}  // namespace

namespace tw {

ActionPtr Value(float from, float to, double seconds, std::function<void(float)> apply, Ease ease) {
  // The null reader means the start value is the one given here, fixed when the action is built.
  return std::make_shared<ValueAction<float>>(nullptr, from, to, seconds, std::move(apply), ease);
}

ActionPtr Value(Vec2 from, Vec2 to, double seconds, std::function<void(Vec2)> apply, Ease ease) {
  return std::make_shared<ValueAction<Vec2>>(nullptr, from, to, seconds, std::move(apply), ease);
}

ActionPtr ValueFrom(std::function<float()> from, float to, double s,
                    std::function<void(float)> apply, Ease ease) {
  // `to` also fills the start value's place, since the real start comes from the reader when the
  // action starts.
  return std::make_shared<ValueAction<float>>(std::move(from), to, to, s, std::move(apply), ease);
}

ActionPtr ValueFrom(std::function<Vec2()> from, Vec2 to, double s, std::function<void(Vec2)> apply,
                    Ease ease) {
  return std::make_shared<ValueAction<Vec2>>(std::move(from), to, to, s, std::move(apply), ease);
}

ActionPtr Jump(std::function<Vec2()> from, Vec2 to, float height, int jumps, double s,
               std::function<void(Vec2)> apply, Ease ease) {
  return std::make_shared<JumpAction>(std::move(from), to, height, jumps, s, std::move(apply),
                                      ease);
}

ActionPtr Delay(double seconds) {
  return std::make_shared<DelayAction>(seconds);
}

ActionPtr Call(std::function<void()> fn) {
  return std::make_shared<CallAction>(std::move(fn));
}

ActionPtr Sequence(std::vector<ActionPtr> steps) {
  return std::make_shared<SequenceAction>(WithoutNulls(std::move(steps), "Sequence"));
}

ActionPtr Parallel(std::vector<ActionPtr> steps) {
  return std::make_shared<ParallelAction>(WithoutNulls(std::move(steps), "Parallel"));
}

ActionPtr Repeat(ActionPtr a, int times) {
  // A count of 0 still plays once, and a negative one is endless unless the child has zero length,
  // when it plays once. A null child therefore never repeats for ever.
  return std::make_shared<RepeatAction>(OrEmpty(std::move(a), "Repeat"), times);
}

ActionPtr Yoyo(ActionPtr a, int times) {
  // Each pass takes the child's full length: 3 passes over 2 seconds last 6 and finish at the
  // child's end, 2 passes finish back at its start.
  return std::make_shared<YoyoAction>(OrEmpty(std::move(a), "Yoyo"), times);
}

ActionPtr Eased(ActionPtr a, Ease e) {
  // A child of zero or endless length is played without the curve, as it has no finite length to
  // ease over.
  return std::make_shared<EasedAction>(OrEmpty(std::move(a), "Eased"), e);
}

ActionPtr Stepped(ActionPtr a, double stepSeconds) {
  // With steps of 0.25, time 0.6 shows the child at 0.5. From the child's end on, time is passed
  // through unrounded, so the final state is reached even when the length is no multiple of the
  // step.
  return std::make_shared<SteppedAction>(OrEmpty(std::move(a), "Stepped"), stepSeconds);
}

}  // namespace tw
}  // namespace engine
