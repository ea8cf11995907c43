// The pulsing scale and the code-driven fades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentTestSupport.h"
#include "ui/components/UIAnimationBreath.h"
#include "ui/components/UIAnimationFade.h"

namespace gb::test {
namespace {

class BreathTest : public ComponentTest {};

TEST_F(BreathTest, PulsesBetweenStartAndEndValueUntilStopped) {
  engine::Node& n = Box(*root, "Heart", {0, 0}, {100, 100});
  auto& b = n.Add<UIAnimationBreath>();
  n.SetScale(0.5f);  // whatever it was, a start begins from StartValue
  b.StartAnim();
  // Each leg lasts one second between the default values 1 and 1.3, so the scale peaks at odd
  // seconds, is back at even ones and passes 1.15 halfway. The times must ascend, since RunUntil
  // only moves forward.
  const std::vector<std::pair<double, float>> samples = {{0, 1},       {0.5, 1.15f}, {1, 1.3f},
                                                         {1.5, 1.15f}, {2, 1},       {3, 1.3f}};
  for (auto [t, scale] : samples) {
    // For t = 0 no frame runs, so the first sample shows that StartAnim itself sets the scale to
    // StartValue.
    RunUntil(t);
    EXPECT_NEAR(n.Scale().x, scale, 1e-3) << "at " << t;
  }
  // Stopped in the middle of a leg, where the scale is not 1, so the value below comes from the
  // reset in StopAnim.
  RunUntil(3.4);
  b.StopAnim();
  EXPECT_FALSE(b.IsPlaying());
  EXPECT_FLOAT_EQ(n.Scale().x, 1);
  RunUntil(4);
  EXPECT_FLOAT_EQ(n.Scale().x, 1);
}

TEST_F(BreathTest, IsStartPlayStartsByItselfAndGoingInactiveStops) {
  engine::Node& n = Box(*root, "Heart", {0, 0}, {100, 100});
  auto& b = n.Add<UIAnimationBreath>();
  b.IsStartPlay = true;
  b.StartValue = 0.8f;
  b.EndValue = 1.0f;
  // Starting by itself takes one update of the tree. A frame of zero length provides it without
  // moving the clock, so 0.5 s is still halfway from 0.8 to 1.0.
  Frame(0);
  EXPECT_TRUE(b.IsPlaying());
  RunUntil(0.5);
  EXPECT_NEAR(n.Scale().x, 0.9f, 1e-3);
  // Both changes of the active state take effect at once, with no frame in between.
  n.SetActive(false);
  EXPECT_FALSE(b.IsPlaying());
  EXPECT_FLOAT_EQ(n.Scale().x, 0.8f);
  n.SetActive(true);
  EXPECT_TRUE(b.IsPlaying());
}

class FadeTest : public ComponentTest {};

TEST_F(FadeTest, ASecondFadeEndsTheRunningOneAtItsTargetFirst) {
  engine::Node& n = Box(*root, "Prompt", {0, 0}, {100, 100});
  n.SetOpacity(0);
  std::vector<std::string> done;
  UIAnimationFade::ShowFadeIn(
      &n, [&] { done.push_back("in"); }, 1);
  RunUntil(0.4);
  EXPECT_NEAR(n.Opacity(), 0.4f, 1e-3);

  UIAnimationFade::ShowFadeOut(
      &n, [&] { done.push_back("out"); }, 1);
  // The first fade is completed inside the call: its callback has run and the opacity has jumped
  // from 0.4 to 1 before another frame passes.
  EXPECT_EQ(done, std::vector<std::string>{"in"});
  EXPECT_FLOAT_EQ(n.Opacity(), 1);
  // The second fade began at 0.4 s, so it is halfway at 0.9 s and over at 1.4 s.
  RunUntil(0.9);
  EXPECT_NEAR(n.Opacity(), 0.5f, 1e-3);
  RunUntil(1.5);
  EXPECT_EQ(done, (std::vector<std::string>{"in", "out"}));
  EXPECT_FLOAT_EQ(n.Opacity(), 0);
}

TEST_F(FadeTest, FadesInRealTimeWithTheEaseGiven) {
  // The time scale is process-wide; TearDown sets it back to 1 for the next test.
  engine::MainTweens().SetTimeScale(0);  // a paused game
  engine::Node& n = Box(*root, "Prompt", {0, 0}, {100, 100});
  n.SetOpacity(0);
  UIAnimationFade::ShowFadeIn(&n, nullptr, 1, engine::Ease::InQuad);
  RunUntil(0.5);
  // InQuad squares the progress: 0.5 * 0.5 = 0.25, where a linear fade would be at 0.5.
  EXPECT_NEAR(n.Opacity(), 0.25f, 1e-3);
  UIAnimationFade::ShowFadeIn(nullptr, nullptr, 1);  // no element: nothing happens
}

}  // namespace
}  // namespace gb::test
