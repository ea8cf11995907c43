/*
 * Runs small actions on a TweenManager, steps it with Update, and checks the values written and
 * the callbacks logged. Tweens are addressed by id, by owner address or by group name, and can be
 * paused, killed or completed through these. Several tests change the manager from a callback
 * while Update is still walking its tweens; there the order counts, since tweens that write into
 * an object must be killed before it is freed. The last tests ask how long the loop may sleep
 * until something changes.
 */
#include "engine/time/TweenManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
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
  // The setter keeps a reference to `t`, so the target must outlive the tween or have it killed
  // first.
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
  // A paused tween counts as both paused and running: it is still held by the manager and can be
  // resumed.
  EXPECT_TRUE(tweens.IsPaused(ida));
  EXPECT_TRUE(tweens.IsRunning(ida));

  tweens.ResumeGroup("allTween");
  tweens.Update(0.25);
  // The 0.5 s spent paused is not caught up: a has moved for just the 0.25 s since it resumed.
  EXPECT_FLOAT_EQ(a.x, 0.25f);

  tweens.KillGroup("scale");         // stops where it is, callback never runs
  tweens.CompleteGroup("allTween");  // jumps to the end, callbacks run
  // c was never paused, so it had 0.5 + 0.25 s before the kill froze it.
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
  // b reaches 1.5 s, past its end, so its note fires; a's two tweens are gone and leave x at 0.5.
  tweens.Update(1.0);
  EXPECT_FLOAT_EQ(a.x, 0.5f);
  EXPECT_THAT(log, ElementsAre("b"));
  EXPECT_FALSE(tweens.IsRunning(idb));

  tweens.Run(MoveThenNote(a, "a3"), &a);
  // With `true` the tween is first taken to its end, so x is 1 and the note is logged although no
  // Update ran since it was started.
  tweens.KillOwner(&a, true);
  EXPECT_EQ(a.x, 1);
  EXPECT_THAT(log, ElementsAre("b", "a3"));
}

TEST_F(TweenManagerTest, RealTimeTweensIgnoreTheTimeScale) {
  Target game, real;
  tweens.Run(Move(game), nullptr);
  // The last argument makes the tween run on real time; the empty braces leave it without a group.
  tweens.Run(Move(real), nullptr, {}, true);
  tweens.SetTimeScale(0.5f);
  tweens.Update(0.5);
  // 0.5 s at half speed is 0.25 s of game time, while the real-time tween gets the full 0.5 s.
  EXPECT_FLOAT_EQ(game.x, 0.25f);
  EXPECT_FLOAT_EQ(real.x, 0.5f);
  // A scale of 0 freezes game tweens where they are; the real-time one receives its second half
  // second and finishes.
  tweens.SetTimeScale(0);
  tweens.Update(0.5);
  EXPECT_FLOAT_EQ(game.x, 0.25f);
  EXPECT_EQ(real.x, 1);
}

TEST_F(TweenManagerTest, CallbackMayKillOrCompleteItsOwnTween) {
  Target t;
  // The callbacks capture `self` by reference, since the id is known only once Run returns. That
  // is early enough, because nothing fires before the first Update.
  TweenId self = 0;
  self = tweens.Run(tw::Sequence({tw::Call([&] { tweens.Kill(self); }), Move(t)}), &t);
  tweens.Update(0.5);
  // Without the kill the same Update would have carried on into the move and set x to 0.5.
  EXPECT_EQ(t.x, 0);  // nothing after the kill was applied
  EXPECT_FALSE(tweens.IsRunning(self));

  self = tweens.Run(tw::Sequence({tw::Call([&] { tweens.Complete(self); }), Move(t),
                                  tw::Call([&] { log.push_back("end"); })}),
                    &t);
  // Even with no time passing, completing from the first call takes the rest of the sequence to
  // its end, and the final call fires once.
  tweens.Update(0);
  EXPECT_EQ(t.x, 1);
  EXPECT_THAT(log, ElementsAre("end"));
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenManagerTest, CallbackMayDestroyTheOwnerOfTweensStillToBeWalked) {
  auto owner = std::make_unique<Target>();
  Target* raw = owner.get();
  tweens.Run(tw::Sequence({tw::Delay(0.5), tw::Call([&] {
                             // Both tweens write through the raw pointer, so they are killed
                             // before the target is freed. Update(0.75) leaves 0.25 s after the
                             // delay, which would otherwise go into the move that follows in this
                             // very sequence.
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
  // b gets the second step alone. Had it joined the Update that created it, it would stand at 1 by
  // now.
  EXPECT_FLOAT_EQ(b.x, 0.5f);
}

TEST_F(TweenManagerTest, HasActiveIgnoresPausedTweens) {
  Target t;
  EXPECT_FALSE(tweens.HasActive());
  TweenId id = tweens.Run(Move(t), &t);
  EXPECT_TRUE(tweens.HasActive());
  tweens.PauseOwner(&t);
  EXPECT_FALSE(tweens.HasActive());
  // A paused tween is still counted, so Count() cannot stand in for HasActive().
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
  // An endless repeat has no end to jump to, so the target keeps the value it had.
  tweens.Complete(id);
  EXPECT_FALSE(tweens.IsRunning(id));
  EXPECT_FLOAT_EQ(t.x, 0.25f);
}

// The loop sleeps through a tween's quiet stretch: a delay (or a run of delays) reports what is
// left of it, anything that moves or fires reports 0, and a call at the end of a delay wakes the
// loop exactly when it is due.
TEST_F(TweenManagerTest, NextChangeInIsTheRemainderOfTheDelayTheTweensAreIn) {
  Target t;
  struct Case {
    const char* name;
    // A factory rather than a finished action, so that the action is built when its case runs.
    std::function<ActionPtr()> make;
    // A negative value means the tween is never updated; an unstarted tween must answer 0, as it
    // still has to start.
    double after;                 // seconds advanced before asking
    std::optional<double> quiet;  // expected answer
  };
  const std::vector<Case> cases = {
      {"not started yet", [] { return tw::Delay(1); }, -1, 0.0},
      {"inside a delay", [] { return tw::Delay(1); }, 0.25, 0.75},
      {"delay then call",
       [&] {
         return tw::Sequence({tw::Delay(1), tw::Call([] {})});
       },
       0.5, 0.5},
      {"two delays in a row",
       [] {
         // The rest of the first delay and the whole of the second add up: 0.25 + 0.5 = 0.75.
         return tw::Sequence({tw::Delay(0.5), tw::Delay(0.5), tw::Call([] {})});
       },
       0.25, 0.75},
      {"moving", [&] { return Move(t); }, 0.25, 0.0},
      {"a move after the delay",
       [&] {
         return tw::Sequence({tw::Delay(1), Move(t)});
       },
       0.4, 0.6},
      {"a move beside the delay",
       [&] {
         // The running move wins over the delay beside it: the shortest answer counts.
         return tw::Parallel({tw::Delay(2), Move(t)});
       },
       0.5, 0.0},
      {"beside a finished move",
       [&] {
         // The move ended at 1 s, so what is left of the 2 s delay decides: 2 - 1.5 = 0.5.
         return tw::Parallel({tw::Delay(2), Move(t)});
       },
       1.5, 0.5},
      {"a repeated pause",
       [&] {
         // A pass is 1 s of moving and 1 s of delay; at 1.25 s the delay has 0.75 s to go.
         return tw::Repeat(tw::Sequence({Move(t), tw::Delay(1)}), -1);
       },
       1.25, 0.75},
  };
  for (const Case& c : cases) {
    // Clears the previous case's tween, which would otherwise take part in this answer.
    tweens.KillAll();
    EXPECT_EQ(tweens.NextChangeIn(), std::nullopt) << c.name;
    tweens.Run(c.make(), nullptr);
    if (c.after >= 0) {
      tweens.Update(0);
      tweens.Update(c.after);
    }
    auto quiet = tweens.NextChangeIn();
    ASSERT_TRUE(quiet.has_value()) << c.name;
    EXPECT_NEAR(*quiet, *c.quiet, 1e-9) << c.name;
  }
}

// Game time runs slower under a time scale, so a delay lasts longer in the loop's seconds; a
// paused tween never wakes it.
TEST_F(TweenManagerTest, NextChangeInFollowsTheTimeScaleAndIgnoresPausedTweens) {
  TweenId id = tweens.Run(tw::Delay(1), nullptr);
  tweens.Update(0);
  tweens.SetTimeScale(0.5f);
  // One second of game time at half speed takes 1 / 0.5 = 2 s of the loop's time.
  EXPECT_NEAR(*tweens.NextChangeIn(), 2.0, 1e-9);
  tweens.Pause(id);
  EXPECT_EQ(tweens.NextChangeIn(), std::nullopt);
}

}  // namespace
}  // namespace engine
