// When UIAnimation plays: start, re-activation, triggers, disabling, time scale and its effect.
#include <gtest/gtest.h>

#include "ComponentTestSupport.h"
#include "engine/device/ResourceRoot.h"
#include "resources/ResourceManager.h"
#include "ui/components/UIAnimation.h"

namespace gb::test {
namespace {

class UIAnimationTest : public ComponentTest {
 protected:
  // Gives an element at (100, 0), 200 x 100, with a linear one-second animation, so expected
  // values can be worked out by simple proportion. The play type is set after the component is
  // added, which is early enough because automatic play waits for the first frame.
  UIAnimation& Animated(AnimationType type, AnimationPlayType playType) {
    engine::Node& n = Box(*root, "Element", {100, 0}, {200, 100});
    auto& a = n.Add<UIAnimation>();
    a.ChoseAnimationType = type;
    a.PlayType = playType;
    a.AnimationDuration = 1;
    a.Ease = engine::Ease::Linear;
    return a;
  }
};

TEST_F(UIAnimationTest, AutoPlayStartsOnTheFirstFrameAndAgainOnEachReactivation) {
  UIAnimation& a = Animated(AnimationType::LeftIn, AnimationPlayType::AutoPlay);
  engine::Node& n = a.GetNode();
  // A frame of no length starts the animation without moving it on, so the start value can be read
  // exactly: one element width to the left, 100 - 200 = -100.
  Frame(0);
  EXPECT_TRUE(a.IsPlaying());
  EXPECT_FLOAT_EQ(n.Position().x, -100);
  RunUntil(1.5);
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_FLOAT_EQ(n.Position().x, 100);

  // Moved away meanwhile: the replay starts from the remembered place, not from here.
  n.SetPosition({300, 40});
  // Switching the node back on replays at once, without a frame. Both coordinates return to the
  // remembered place, so y goes from 40 to 0 although LeftIn moves only x.
  n.SetActive(false);
  n.SetActive(true);
  EXPECT_TRUE(a.IsPlaying());
  EXPECT_FLOAT_EQ(n.Position().x, -100);
  EXPECT_FLOAT_EQ(n.Position().y, 0);
  RunUntil(3);
  EXPECT_FLOAT_EQ(n.Position().x, 100);
}

TEST_F(UIAnimationTest, OnlyAutoPlayStartsByItself) {
  UIAnimation& a = Animated(AnimationType::PopIn, AnimationPlayType::PlayOnShow);
  RunUntil(0.5);
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_FLOAT_EQ(a.GetNode().Scale().x, 1);
  // PlayOn plays only when the trigger matches the component's own play type, and its result tells
  // whether it did. A match applies the start value straight away, so the scale is 0 before any
  // frame has run.
  EXPECT_FALSE(a.PlayOn(AnimationPlayType::PlayOnHide));
  EXPECT_TRUE(a.PlayOn(AnimationPlayType::PlayOnShow));
  EXPECT_TRUE(a.IsPlaying());
  EXPECT_FLOAT_EQ(a.GetNode().Scale().x, 0);
}

TEST_F(UIAnimationTest, DisablingDropsTheAnimationUnlessToldNotTo) {
  for (bool autoKill : {true, false}) {
    root = std::make_unique<engine::Node>("Root");
    // RunUntil takes an absolute time, so the clock goes back to 0 for the second pass.
    now = 0;
    UIAnimation& a = Animated(AnimationType::FadeIn, AnimationPlayType::Custom);
    a.AutoKillOnDisable = autoKill;
    a.Play();
    RunUntil(0.5);
    a.GetNode().SetActive(false);
    RunUntil(2);
    // At 0.5 s the fade is half done. When killed it stays at 0.5; otherwise its tween goes on
    // while the node is inactive and reaches 1.
    EXPECT_NEAR(a.GetNode().Opacity(), autoKill ? 0.5f : 1.0f, 1e-3) << autoKill;
    engine::MainTweens().KillAll();
  }
}

TEST_F(UIAnimationTest, IgnoreTimeScaleRunsInRealTime) {
  // At half speed, 0.5 s of real time is 0.25 s of game time, so the two one-second fades stand at
  // 0.25 and 0.5.
  engine::MainTweens().SetTimeScale(0.5f);
  UIAnimation& game = Animated(AnimationType::FadeIn, AnimationPlayType::Custom);
  engine::Node& other = Box(*root, "Other", {0, 0}, {10, 10});
  auto& real = other.Add<UIAnimation>();
  real.PlayType = AnimationPlayType::Custom;
  real.AnimationDuration = 1;
  real.Ease = engine::Ease::Linear;
  real.IgnoreTimeScale = true;
  game.Play();
  real.Play(AnimationType::FadeIn);
  RunUntil(0.5);
  EXPECT_NEAR(game.GetNode().Opacity(), 0.25f, 1e-3);
  EXPECT_NEAR(other.Opacity(), 0.5f, 1e-3);
}

TEST_F(UIAnimationTest, IdleAnimationsShowTheEffectAsFirstChildMadeOnce) {
  engine::SetResourceRoot(GB_SOURCE_DIR "/tests/ui_components/fixtures");
  ResourceManager::Reset();
  engine::Node& n = Box(*root, "Element", {0, 0}, {100, 100});
  // With a child already there, finding the effect at index 0 proves that it was put in front and
  // not appended.
  n.CreateChild("Label");
  auto& a = n.Add<UIAnimation>();
  a.PlayType = AnimationPlayType::Custom;
  a.Effect = "Common/Test/Sparkle";

  a.Play(AnimationType::FadeIn);
  EXPECT_EQ(a.EffectNode(), nullptr) << "entrances show no effect";
  a.Play(AnimationType::Floating);
  ASSERT_NE(a.EffectNode(), nullptr);
  EXPECT_EQ(n.ChildAt(0), a.EffectNode());
  EXPECT_TRUE(a.EffectNode()->IsActiveSelf());
  a.Stop();
  EXPECT_FALSE(a.EffectNode()->IsActiveSelf());
  a.Play(AnimationType::Shake);
  // The label and one effect: Stop only hid the effect node, and Shake shows the same one again
  // instead of making a second.
  EXPECT_EQ(n.ChildCount(), 2u);
  EXPECT_TRUE(a.EffectNode()->IsActiveSelf());
}

TEST_F(UIAnimationTest, DestroyingTheNodeEndsItsTweens) {
  // A breathing animation has no end of its own, so the tween count can only fall to 0 because the
  // node was destroyed.
  UIAnimation& a = Animated(AnimationType::BreathScale, AnimationPlayType::AutoPlay);
  Frame(0);
  ASSERT_GT(engine::MainTweens().Count(), 0u);
  a.GetNode().Destroy();
  Frame(0.1);
  EXPECT_EQ(engine::MainTweens().Count(), 0u);
}

}  // namespace
}  // namespace gb::test
