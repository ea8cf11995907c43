// Each animation type's start and end values and timing, sampled on the game clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ComponentTestSupport.h"
#include "ui/components/UIAnimation.h"

namespace gb::test {
namespace {

// ProbeName uses these values as indexes, so a new probe needs its name at the same place in that
// list.
enum class Probe { X, Y, Scale, Opacity, Rotation };

// One expected value at t seconds after Play. Samples of a case must be in rising time order,
// because the clock only runs forward; two at the same time are fine.
struct Sample {
  double t;
  Probe probe;
  float expected;
};

// The settings are applied over the common defaults just before Play. An endless case must still
// be playing long after its last sample, and any other must have stopped.
struct TrackCase {
  AnimationType type;
  std::function<void(UIAnimation&)> settings;
  std::vector<Sample> samples;
  bool endless = false;
};

float Read(const engine::Node& n, Probe p) {
  switch (p) {
    case Probe::X:
      return n.Position().x;
    case Probe::Y:
      return n.Position().y;
    case Probe::Scale:
      return n.Scale().x;
    case Probe::Opacity:
      return n.Opacity();
    case Probe::Rotation:
      return n.Rotation();
  }
  // NaN fails any EXPECT_NEAR, so a probe without a case of its own cannot pass unnoticed.
  return NAN;
}

const char* ProbeName(Probe p) {
  const char* names[] = {"x", "y", "scale", "opacity", "rotation"};
  return names[static_cast<int>(p)];
}

void Plain(UIAnimation&) {}
void OutOfScreen(UIAnimation& a) {
  a.IsOutOfScreen = true;
}

class UIAnimationTracksTest : public ComponentTest {};

// The element sits at (100, 0), 200 x 100, in an unscaled parent: its box spans x 0..200 and
// y -50..50, so the screen edges are 375, 175, 617 and 617 away. Durations are 1 s, eases linear.
TEST_F(UIAnimationTracksTest, EachTypeStartsAndEndsWhereItShould) {
  using enum AnimationType;
  using P = Probe;
  // Slides start or end one element size away: 100 - 200 = -100 for LeftIn. Off screen, the
  // distance to the edge is added to that size: RightIn starts at 100 + 175 + 200 = 475, LeftIn at
  // 100 - 375 - 200 = -475 and DownIn at -(617 + 100) = -717. The second Jump peaks at 2.5 s: 1 s
  // of jump, 1 s of rest, then half a jump.
  const std::vector<TrackCase> cases = {
      {PopIn,
       [](UIAnimation& a) { a.Delay = 0.5f; },
       {{0, P::Scale, 0}, {0.5, P::Scale, 0}, {1, P::Scale, 0.5f}, {1.5, P::Scale, 1}}},
      {FadeIn, Plain, {{0, P::Opacity, 0}, {0.5, P::Opacity, 0.5f}, {1, P::Opacity, 1}}},
      {LeftIn, Plain, {{0, P::X, -100}, {0.5, P::X, 0}, {1, P::X, 100}}},
      {RightIn, OutOfScreen, {{0, P::X, 475}, {1, P::X, 100}}},
      {TopIn, Plain, {{0, P::Y, 100}, {1, P::Y, 0}}},
      {DownIn, OutOfScreen, {{0, P::Y, -717}, {1, P::Y, 0}}},
      {LeftIn, OutOfScreen, {{0, P::X, -475}, {1, P::X, 100}}},
      {PopOut, Plain, {{0, P::Scale, 1}, {0.5, P::Scale, 0.5f}, {1, P::Scale, 0}}},
      {FadeOut, Plain, {{0, P::Opacity, 1}, {1, P::Opacity, 0}}},
      {LeftOut, Plain, {{0, P::X, 100}, {1, P::X, -100}}},
      {RightOut, OutOfScreen, {{1, P::X, 475}}},
      {TopOut, OutOfScreen, {{1, P::Y, 717}}},
      {DownOut, Plain, {{1, P::Y, -100}}},
      // Swings settle back on the starting angle after 1 s, then rest for LoopInterval.
      {Shake, Plain, {{1, P::Rotation, 0}, {1.5, P::Rotation, 0}, {2, P::Rotation, 0}}, true},
      {Jump, Plain, {{0.5, P::Y, 20}, {1, P::Y, 0}, {1.5, P::Y, 0}, {2.5, P::Y, 20}}, true},
      {Jump, [](UIAnimation& a) { a.IsLoop = false; }, {{0.5, P::Y, 20}, {2.5, P::Y, 0}}},
      {BreathScale,
       Plain,
       {{1, P::Scale, 1.1f}, {3, P::Scale, 0.9f}, {4, P::Scale, 1}, {5, P::Scale, 1.1f}},
       true},
      {Floating, Plain, {{0, P::Y, -20}, {1, P::Y, 0}, {2, P::Y, 20}, {4, P::Y, -20}}, true},
      {FloatingLeftRight, Plain, {{0, P::X, 80}, {2, P::X, 120}, {4, P::X, 80}}, true},
      {FloatingRightLeft, Plain, {{0, P::X, 120}, {2, P::X, 80}, {4, P::X, 120}}, true},
      {Move,
       [](UIAnimation& a) {
         // Without snapping the target is an offset, so x ends at 100 + 10 = 110. The delay moves
         // the end to 1.5 s.
         a.TargetValue = {10, 20, 0};
         a.Delay = 0.5f;
       },
       {{0.5, P::X, 100}, {1.5, P::X, 110}, {1.5, P::Y, 20}}},
      {Move,
       [](UIAnimation& a) {
         // With snapping the same target is a place in itself, so x ends at 10.
         a.TargetValue = {10, 20, 0};
         a.IsSnapping = true;
       },
       {{1, P::X, 10}, {1, P::Y, 20}}},
      {Rotate,
       [](UIAnimation& a) {
         // An offset again: 10 + 45 = 55 degrees.
         a.TargetValue = {0, 0, 45};
       },
       {{1, P::Rotation, 55}}},
      {Rotate,
       [](UIAnimation& a) {
         // Snapping makes 90 the final angle, so halfway from 10 the element stands at 50.
         a.TargetValue = {0, 0, 90};
         a.IsSnapping = true;
       },
       {{0.5, P::Rotation, 50}, {1, P::Rotation, 90}}},
      // Up over d, down over d, held dark for LoopInterval, again.
      {Flash,
       Plain,
       {{0, P::Opacity, 0},
        {1, P::Opacity, 1},
        {2, P::Opacity, 0},
        {2.5, P::Opacity, 0},
        {4, P::Opacity, 1}},
       true},
      {Custom, Plain, {{1, P::X, 100}, {1, P::Scale, 1}, {1, P::Opacity, 1}}},
  };

  for (const TrackCase& c : cases) {
    root = std::make_unique<engine::Node>("Root");
    now = 0;
    engine::Node& element = Box(*root, "Element", {100, 0}, {200, 100});
    // A start angle other than 0 lets the Rotate cases tell an offset from a final angle. It is
    // taken back for the other types before Play, because Shake returns to the angle it started
    // from and its samples expect 0.
    element.SetRotation(10);
    auto& anim = element.Add<UIAnimation>();
    anim.PlayType = AnimationPlayType::Custom;
    anim.Ease = engine::Ease::Linear;
    anim.AnimationDuration = 1;
    c.settings(anim);
    if (c.type != Rotate) element.SetRotation(0);
    anim.Play(c.type);
    for (const Sample& s : c.samples) {
      RunUntil(s.t);
      EXPECT_NEAR(Read(element, s.probe), s.expected, 1e-3)
          << AnimationTypeName(c.type) << " " << ProbeName(s.probe) << " at " << s.t << " s";
    }
    // Twenty more seconds outlast every finite case, so whatever still plays must be looping.
    RunUntil(now + 20);
    EXPECT_EQ(anim.IsPlaying(), c.endless) << AnimationTypeName(c.type);
    // Endless tweens would otherwise run on into the next case, after their element has been
    // replaced.
    engine::MainTweens().KillAll();
  }
}

TEST_F(UIAnimationTracksTest, ShakeSwingsWithinItsStrengthAndDiesDown) {
  engine::Node& element = Box(*root, "Element", {0, 0}, {100, 100});
  auto& anim = element.Add<UIAnimation>();
  anim.PlayType = AnimationPlayType::Custom;
  anim.Play(AnimationType::Shake);
  // The widest swing before and after 0.3 s is kept apart, so that the dying down can be checked
  // without knowing the exact path of the shake.
  float widestEarly = 0, widestLate = 0;
  while (now < 1) {
    Frame(1.0 / 120);
    const float swing = std::fabs(element.Rotation());
    EXPECT_LE(swing, 30.001f);
    (now < 0.3 ? widestEarly : widestLate) = std::max(now < 0.3 ? widestEarly : widestLate, swing);
  }
  EXPECT_GT(widestEarly, 0);
  // From 0.3 s on, no swing may pass 24 degrees, against the full 30 allowed at the start.
  EXPECT_LE(widestLate, 30 * 0.8f);
}

// A custom curve replaces the named ease when IsUseEase is off.
TEST_F(UIAnimationTracksTest, CustomCurveShapesTheMotion) {
  engine::Node& element = Box(*root, "Element", {0, 0}, {100, 100});
  auto& anim = element.Add<UIAnimation>();
  anim.PlayType = AnimationPlayType::Custom;
  anim.AnimationDuration = 1;
  anim.IsUseEase = false;
  // The curve passes through 0.9 at half time and runs straight from there to 1, which gives 0.95
  // at 0.75 s. A linear ease would give 0.5 and 0.75, so the checks show which of the two was
  // used.
  anim.Curve = AnimationCurve({{0, 0}, {0.5f, 0.9f}, {1, 1}});
  anim.Play(AnimationType::FadeIn);
  RunUntil(0.5);
  EXPECT_NEAR(element.Opacity(), 0.9f, 1e-3);
  RunUntil(0.75);
  EXPECT_NEAR(element.Opacity(), 0.95f, 1e-3);
}

}  // namespace
}  // namespace gb::test
