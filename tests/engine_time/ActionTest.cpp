// Actions are exercised through a TweenManager, the way every caller drives them.
#include "engine/time/Action.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/TweenManager.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// The helpers capture the fixture itself, so the values and notes that actions produce land in x
// and log, where a test reads them between updates.
class ActionTest : public ::testing::Test {
 protected:
  std::function<void(float)> SetX() {
    return [this](float v) { x = v; };
  }
  // The text is captured by value because the call runs during a later Update, when the parameter
  // is long gone.
  ActionPtr Note(std::string what) {
    return tw::Call([this, what] { log.push_back(what); });
  }
  TweenManager tweens;
  // Starts at a value the tests' tweens don't produce, so a check for 0 proves that the setter
  // ran.
  float x = -1;
  std::vector<std::string> log;
};

TEST_F(ActionTest, ValueIsAppliedAtTheTimeReachedWithItsEase) {
  // Halfway through the 2 s, InQuad gives 0.5 squared = 0.25, hence 2.5 out of 10.
  TweenId id = tweens.Run(tw::Value(0.0f, 10.0f, 2.0, SetX(), Ease::InQuad), nullptr);
  // A zero-length update still applies the start value.
  tweens.Update(0);
  EXPECT_FLOAT_EQ(x, 0);
  tweens.Update(1.0);
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_TRUE(tweens.IsRunning(id));
  tweens.Update(5.0);  // overshooting the end lands exactly on it
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FALSE(tweens.IsRunning(id));

  Vec2 at;
  tweens.Run(tw::Value(Vec2{0, 0}, Vec2{100, -50}, 1.0, [&](Vec2 v) { at = v; }), nullptr);
  tweens.Update(0.5);
  EXPECT_EQ(at, (Vec2{50, -25}));
}

TEST_F(ActionTest, ValueFromReadsItsStartWhenItStartsNotWhenBuilt) {
  x = 5;
  ActionPtr built = tw::ValueFrom([this] { return x; }, 20.0f, 1.0, SetX());
  x = 10;
  tweens.Run(built, nullptr);
  x = 12;  // still before the first Update: this is the start
  // Half of the way from 12 to 20 is 16. A start captured at build (5) would give 12.5, and one
  // captured at Run (10) would give 15.
  tweens.Update(0.5);
  EXPECT_FLOAT_EQ(x, 16);

  // Inside a sequence, the start is read when the step is reached.
  x = 0;
  tweens.Run(tw::Sequence({tw::Value(0.0f, 10.0f, 1.0, SetX()),
                           tw::ValueFrom([this] { return x; }, 20.0f, 1.0, SetX())}),
             nullptr);
  // The first step leaves x at 10, and half of the second goes from 10 to 20, so 15. Reading the
  // start at Run, while x was 0, would give 10.
  tweens.Update(1.5);
  EXPECT_FLOAT_EQ(x, 15);
}

TEST_F(ActionTest, JumpRisesByItsHeightAtEachApexAndLandsOnTarget) {
  Vec2 at;
  // Start and target share y = 10, so the apex check is simply 10 + 50 = 60, with no slope of the
  // base line mixed in.
  auto jump = [&](int hops) {
    return tw::Jump(
        [] {
          return Vec2{0, 10};
        },
        Vec2{100, 10}, 50, hops, 1.0, [&](Vec2 v) { at = v; });
  };
  tweens.Run(jump(1), nullptr);
  tweens.Update(0.5);
  EXPECT_NEAR(at.x, 50, 1e-4);
  EXPECT_NEAR(at.y, 60, 1e-4);
  tweens.Update(0.5);
  EXPECT_EQ(at, (Vec2{100, 10}));

  // Two hops in 1 s last 0.5 s each: the first apex is at 0.25 s and the landing between them at
  // 0.5 s.
  tweens.Run(jump(2), nullptr);
  tweens.Update(0.25);
  EXPECT_NEAR(at.y, 60, 1e-4);
  tweens.Update(0.25);
  EXPECT_NEAR(at.y, 10, 1e-4);  // touched down between the hops
}

TEST_F(ActionTest, SequenceRunsDelaysAndCallsInTimelineOrder) {
  tweens.Run(tw::Sequence({Note("start"), tw::Delay(0.5), Note("after delay"),
                           tw::Value(0.0f, 1.0f, 1.0,
                                     [this](float v) {
                                       // The exact comparison works because the last value applied
                                       // is the end itself. It also keeps the intermediate values
                                       // out of the log.
                                       if (v == 1.0f) log.push_back("value end");
                                     }),
                           Note("end")}),
             nullptr);
  tweens.Update(0);
  EXPECT_THAT(log, ElementsAre("start"));
  tweens.Update(0.49);
  EXPECT_THAT(log, ElementsAre("start"));
  tweens.Update(0.02);
  EXPECT_THAT(log, ElementsAre("start", "after delay"));

  // One long frame passes everything left, still in order and each callback once.
  tweens.Update(10);
  EXPECT_THAT(log, ElementsAre("start", "after delay", "value end", "end"));
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(ActionTest, ParallelLastsAsLongAsItsLongestChild) {
  float y = 0;
  // At 1.5 s the shorter child has finished and holds its end value, while the longer one is at
  // 3/4 of 4 = 3. The note has to wait for the full 2 s.
  tweens.Run(tw::Sequence({tw::Parallel({tw::Value(0.0f, 1.0f, 1.0, SetX()),
                                         tw::Value(0.0f, 4.0f, 2.0, [&](float v) { y = v; })}),
                           Note("after parallel")}),
             nullptr);
  tweens.Update(1.5);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 3);
  EXPECT_TRUE(log.empty());
  tweens.Update(0.5);
  EXPECT_THAT(log, ElementsAre("after parallel"));
}

TEST_F(ActionTest, RepeatReplaysItsCallbacksAndValuesEachPass) {
  tweens.Run(tw::Repeat(tw::Sequence({Note("pass"), tw::Value(0.0f, 1.0f, 1.0, SetX())}), 3),
             nullptr);
  // A single update crosses two pass boundaries: passes start at 0, 1 and 2 s, which makes three
  // notes, and the third pass is half done.
  tweens.Update(2.5);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_FLOAT_EQ(x, 0.5f);
  // Goes 0.5 s beyond the end at 3 s, which must not start a fourth pass.
  tweens.Update(1.0);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_EQ(tweens.Count(), 0u);

  // A count of -1 repeats without end, so even 10000 passes' worth of time leaves it running.
  TweenId endless = tweens.Run(tw::Repeat(tw::Delay(0.1), -1), nullptr);
  tweens.Update(1000);
  EXPECT_TRUE(tweens.IsRunning(endless));
}

TEST_F(ActionTest, YoyoGoesThereAndBackAndFiresCallbacksOnForwardPasses) {
  tweens.Run(tw::Yoyo(tw::Sequence({Note("forward"), tw::Value(0.0f, 10.0f, 1.0, SetX())}), 3),
             nullptr);
  struct Point {
    double dt;
    float x;
    std::size_t notes;
  };
  // Total times are 0.5, 1.25, 1.75, 2.25 and 3.25 s. The second pass runs backwards, so 1.25 s
  // shows 7.5 and adds no note. The third runs forwards from 2 s, so 2.25 s shows 2.5 again but
  // with a second note.
  const Point points[] = {
      {0.5, 5, 1}, {0.75, 7.5f, 1}, {0.5, 2.5f, 1}, {0.5, 2.5f, 2}, {1.0, 10, 2}};
  for (const Point& p : points) {
    tweens.Update(p.dt);
    EXPECT_FLOAT_EQ(x, p.x);
    EXPECT_EQ(log.size(), p.notes);
  }
  EXPECT_EQ(tweens.Count(), 0u);

  // An even number of passes ends on a backward one, so the final value is the start, not the
  // target.
  tweens.Run(tw::Yoyo(tw::Value(0.0f, 10.0f, 1.0, SetX()), 2), nullptr);
  tweens.Update(2.0);
  EXPECT_FLOAT_EQ(x, 0);  // back where it began
}

TEST_F(ActionTest, EasedBendsTheWholeInnerTimeline) {
  tweens.Run(tw::Eased(tw::Sequence({tw::Value(0.0f, 1.0f, 0.5, SetX()), Note("half"),
                                     tw::Value(1.0f, 2.0f, 0.5, SetX())}),
                       Ease::InQuad),
             nullptr);
  tweens.Update(0.5);  // eased time 0.25 of 1 s: halfway through the first step
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_TRUE(log.empty());
  // That is 0.0625 s into the second step of 0.5 s, an eighth of the way from 1 to 2. The note
  // between the steps has been passed by now.
  tweens.Update(0.25);  // 0.75^2 = 0.5625 s
  EXPECT_FLOAT_EQ(x, 1.125f);
  EXPECT_THAT(log, ElementsAre("half"));
}

TEST_F(ActionTest, SteppedShowsWholeStepsAndSleepsBetweenThem) {
  // Inner time is rounded down to a multiple of 0.25 s, so x shows the value of the last whole
  // step reached.
  tweens.Run(tw::Stepped(tw::Sequence({tw::Value(0.0f, 1.0f, 1.0, SetX()), Note("end")}), 0.25),
             nullptr);
  tweens.Update(0.1);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_NEAR(*tweens.NextChangeIn(), 0.15, 1e-9);  // asleep until the next step
  tweens.Update(0.3);                               // 0.4 s: the step at 0.25
  EXPECT_FLOAT_EQ(x, 0.25f);
  // From 0.4 s the next step is at 0.5 s.
  EXPECT_NEAR(*tweens.NextChangeIn(), 0.1, 1e-9);
  EXPECT_TRUE(log.empty());
  tweens.Update(0.7);  // past the end: the end values and its callbacks, not a step short
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_THAT(log, ElementsAre("end"));
  // With the only action finished there is no next change to wait for, so the result is empty
  // rather than zero.
  EXPECT_EQ(tweens.NextChangeIn(), std::nullopt);
}

}  // namespace
}  // namespace engine
