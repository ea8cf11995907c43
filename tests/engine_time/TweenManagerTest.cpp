#include "engine/time/TweenManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

// A stand-in for a node: tweens write into it, and ASan reports any write after it is gone.
struct Target {
  float x = 0;
};

class TweenManagerTest : public ::testing::Test {
 protected:
  ActionPtr Move(Target& t, double seconds = 1.0) {
    return tw::Value(0.0f, 1.0f, seconds, [&t](float v) { t.x = v; });
  }
  // Moves over 1 s, then notes `what`.
  ActionPtr MoveThenNote(Target& t, std::string what) {
    return tw::Sequence({Move(t), tw::Call([this, what] { log.push_back(what); })});
  }
  TweenManager tweens;
  std::vector<std::string> log;
};

TEST_F(TweenManagerTest, GroupsPauseResumeKillAndCompleteTogether) {
  Target a, b, c;
  TweenId ida = tweens.Run(MoveThenNote(a, "a done"), &a, "allTween");
  tweens.Run(MoveThenNote(b, "b done"), &b, "allTween");
  tweens.Run(MoveThenNote(c, "c done"), &c, "scale");

  tweens.PauseGroup("allTween");
  tweens.Update(0.5);
  EXPECT_EQ(a.x, 0);
  EXPECT_FLOAT_EQ(c.x, 0.5f);
  EXPECT_TRUE(tweens.IsPaused(ida));
  EXPECT_TRUE(tweens.IsRunning(ida));

  tweens.ResumeGroup("allTween");
  tweens.Update(0.25);
  EXPECT_FLOAT_EQ(a.x, 0.25f);

  tweens.KillGroup("scale");         // stops where it is, callback never runs
  tweens.CompleteGroup("allTween");  // jumps to the end, callbacks run
  EXPECT_FLOAT_EQ(c.x, 0.75f);
  EXPECT_EQ(a.x, 1);
  EXPECT_EQ(b.x, 1);
  EXPECT_THAT(log, ElementsAre("a done", "b done"));
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenManagerTest, KillOwnerStopsOnlyThatOwnersTweensOptionallyCompletingThem) {
  Target a, b;
  tweens.Run(MoveThenNote(a, "a1"), &a);
  tweens.Run(MoveThenNote(a, "a2"), &a);
  TweenId idb = tweens.Run(MoveThenNote(b, "b"), &b);
  tweens.Update(0.5);
  tweens.KillOwner(&a);
  tweens.Update(1.0);
  EXPECT_FLOAT_EQ(a.x, 0.5f);
  EXPECT_THAT(log, ElementsAre("b"));
  EXPECT_FALSE(tweens.IsRunning(idb));

  tweens.Run(MoveThenNote(a, "a3"), &a);
  tweens.KillOwner(&a, true);
  EXPECT_EQ(a.x, 1);
  EXPECT_THAT(log, ElementsAre("b", "a3"));
}

TEST_F(TweenManagerTest, RealTimeTweensIgnoreTheTimeScale) {
  Target game, real;
  tweens.Run(Move(game), nullptr);
  tweens.Run(Move(real), nullptr, {}, true);
  tweens.SetTimeScale(0.5f);
  tweens.Update(0.5);
  EXPECT_FLOAT_EQ(game.x, 0.25f);
  EXPECT_FLOAT_EQ(real.x, 0.5f);
  tweens.SetTimeScale(0);
  tweens.Update(0.5);
  EXPECT_FLOAT_EQ(game.x, 0.25f);
  EXPECT_EQ(real.x, 1);
}

TEST_F(TweenManagerTest, CallbackMayKillOrCompleteItsOwnTween) {
  Target t;
  TweenId self = 0;
  self = tweens.Run(tw::Sequence({tw::Call([&] { tweens.Kill(self); }), Move(t)}), &t);
  tweens.Update(0.5);
  EXPECT_EQ(t.x, 0);  // nothing after the kill was applied
  EXPECT_FALSE(tweens.IsRunning(self));

  self = tweens.Run(tw::Sequence({tw::Call([&] { tweens.Complete(self); }), Move(t),
                                  tw::Call([&] { log.push_back("end"); })}),
                    &t);
  tweens.Update(0);
  EXPECT_EQ(t.x, 1);
  EXPECT_THAT(log, ElementsAre("end"));
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenManagerTest, CallbackMayDestroyTheOwnerOfTweensStillToBeWalked) {
  auto owner = std::make_unique<Target>();
  Target* raw = owner.get();
  tweens.Run(tw::Sequence({tw::Delay(0.5), tw::Call([&] {
                             tweens.KillOwner(raw);
                             owner.reset();
                           }),
                           Move(*raw)}),
             raw);
  tweens.Run(Move(*raw), raw);  // later in the walk, same frame
  tweens.Update(0.75);
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenManagerTest, TweensRunFromCallbacksStartOnTheNextUpdate) {
  Target a, b;
  TweenId later = 0;
  tweens.Run(tw::Call([&] { later = tweens.Run(Move(b), &b); }), &a);
  tweens.Update(0.5);
  EXPECT_TRUE(tweens.IsRunning(later));
  EXPECT_EQ(b.x, 0);
  tweens.Update(0.5);
  EXPECT_FLOAT_EQ(b.x, 0.5f);
}

TEST_F(TweenManagerTest, HasActiveIgnoresPausedTweens) {
  Target t;
  EXPECT_FALSE(tweens.HasActive());
  TweenId id = tweens.Run(Move(t), &t);
  EXPECT_TRUE(tweens.HasActive());
  tweens.PauseOwner(&t);
  EXPECT_FALSE(tweens.HasActive());
  EXPECT_EQ(tweens.Count(), 1u);
  tweens.ResumeOwner(&t);
  EXPECT_TRUE(tweens.HasActive());
  tweens.Pause(id);
  EXPECT_FALSE(tweens.HasActive());
  tweens.Resume(id);
  tweens.Update(1.0);
  EXPECT_FALSE(tweens.HasActive());
}

TEST_F(TweenManagerTest, CompletingAnEndlessTweenJustStopsIt) {
  Target t;
  TweenId id = tweens.Run(tw::Repeat(Move(t), -1), &t);
  tweens.Update(0.25);
  tweens.Complete(id);
  EXPECT_FALSE(tweens.IsRunning(id));
  EXPECT_FLOAT_EQ(t.x, 0.25f);
}

}  // namespace
}  // namespace engine
