/*
 * Drives a Scheduler by hand with Advance and checks which tasks run, in what order and at what
 * virtual time. Tasks made by the fixture append their name and the clock reading to a shared
 * list, which the tests compare with an expected sequence. One Advance can pass many due times,
 * and while a task runs the clock shows that task's due time. Owners are plain addresses that
 * serve as keys for cancelling.
 */
#include "engine/time/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Ran {
  std::string name;
  double at;
  friend bool operator==(const Ran& a, const Ran& b) {
    // Due times are sums of doubles, so they are compared with a tolerance.
    return a.name == b.name && std::abs(a.at - b.at) < 1e-9;
  }
};
// GoogleTest finds this by argument-dependent lookup when it prints a mismatch, so it has to stay
// in the namespace of Ran.
void PrintTo(const Ran& r, std::ostream* os) {
  *os << r.name << "@" << r.at;
}

class SchedulerTest : public ::testing::Test {
 protected:
  std::function<void()> Record(std::string name) {
    return [this, name] { ran.push_back({name, s.Now()}); };
  }
  Scheduler s;
  std::vector<Ran> ran;
  // Just their addresses matter; the values are never read.
  int ownerA = 0, ownerB = 0;
};

TEST_F(SchedulerTest, RunsByDueTimeThenSchedulingOrderIncludingTasksAddedMidStep) {
  s.After(0.3, nullptr, Record("late"));
  s.After(0.1, nullptr, [this] {
    ran.push_back({"first", s.Now()});
    s.After(0.05, nullptr, Record("added"));  // due 0.15: inside this step
    s.After(0.0, nullptr, Record("now"));     // ties with "second", scheduled after it
    s.After(5.0, nullptr, Record("next-step"));
  });
  s.After(0.1, nullptr, Record("second"));
  s.After(0.2, nullptr, Record("middle"));

  s.Advance(1.0);
  EXPECT_THAT(ran, ElementsAre(Ran{"first", 0.1}, Ran{"second", 0.1}, Ran{"now", 0.1},
                               Ran{"added", 0.15}, Ran{"middle", 0.2}, Ran{"late", 0.3}));
  EXPECT_DOUBLE_EQ(s.Now(), 1.0);
  ASSERT_TRUE(s.NextDueIn().has_value());
  // "next-step" was scheduled at 0.1 for 5 s later, so it is due at 5.1, which is 4.1 after the
  // clock's 1.0.
  EXPECT_NEAR(*s.NextDueIn(), 4.1, 1e-9);
}

TEST_F(SchedulerTest, TaskWaitsForTheFrameThatReachesItsDueTime) {
  s.After(0.1, nullptr, Record("t"));
  for (int frame = 1; frame <= 5; ++frame) {
    s.Advance(1.0 / 60);
    EXPECT_EQ(ran.size(), 0u) << frame;
  }
  s.Advance(1.0 / 60);  // six frames of 1/60 s reach 0.1 s (up to rounding)
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_FALSE(s.HasPending());
  EXPECT_EQ(s.NextDueIn(), std::nullopt);
}

TEST_F(SchedulerTest, CancelsByIdAndByOwnerAlsoFromInsideARunningTask) {
  TaskId victim = s.After(0.2, nullptr, Record("victim"));
  s.After(0.1, &ownerA, [&] {
    ran.push_back({"canceller", s.Now()});
    s.Cancel(victim);
    // "A-same-tick" and the second run of "A-every" are both due at 0.1 as well, but were queued
    // after this task, so they must be dropped although their time has come.
    s.CancelOwner(&ownerA);  // its own owner: the rest of A's tasks, itself already running
  });
  s.After(0.1, &ownerA, Record("A-same-tick"));
  s.Every(0.05, &ownerA, Record("A-every"));
  s.After(0.3, &ownerB, Record("B"));
  TaskId dropped = s.After(0.05, nullptr, Record("dropped"));
  s.Cancel(dropped);
  s.Cancel(dropped);  // twice, and an unknown id: harmless
  s.Cancel(12345);

  s.Advance(1.0);
  EXPECT_THAT(ran, ElementsAre(Ran{"A-every", 0.05}, Ran{"canceller", 0.1}, Ran{"B", 0.3}));
  EXPECT_FALSE(s.HasPending());
}

TEST_F(SchedulerTest, EveryRunsItsCountOrUntilItCancelsItself) {
  s.Every(0.1, nullptr, Record("three"), 3);
  // Declared ahead of the call because the task captures it by reference; the id is stored before
  // the first Advance can run the task.
  TaskId self = 0;
  int selfRuns = 0;
  self = s.Every(0.25, nullptr, [&] {
    if (++selfRuns == 2) s.Cancel(self);
  });
  s.Advance(2.0);
  ASSERT_EQ(ran.size(), 3u);
  // All three runs happen inside one Advance(2.0), yet they are spaced by the interval rather than
  // bunched at the step's end.
  EXPECT_NEAR(ran[0].at, 0.1, 1e-12);
  EXPECT_NEAR(ran[1].at, 0.2, 1e-12);
  EXPECT_NEAR(ran[2].at, 0.3, 1e-12);
  EXPECT_EQ(selfRuns, 2);
  EXPECT_FALSE(s.HasPending());
}

TEST_F(SchedulerTest, ZeroIntervalAndNextAdvanceRunOncePerAdvance) {
  int everyFrame = 0, chained = 0;
  // A zero interval is always due again, so it must wait for the next Advance or the step would
  // never end.
  s.Every(0, nullptr, [&] { ++everyFrame; });
  std::function<void()> again = [&] {
    ++chained;
    // Asking again from inside a running step means the following step: three Advances give three
    // runs.
    s.NextAdvance(nullptr, again);
  };
  s.NextAdvance(nullptr, again);
  EXPECT_EQ(s.NextDueIn(), 0.0);
  for (int i = 0; i < 3; ++i) s.Advance(0.016);
  EXPECT_EQ(everyFrame, 3);
  EXPECT_EQ(chained, 3);
}

TEST_F(SchedulerTest, DestroyingAnOwnerInsideItsTaskStopsItsOtherTasks) {
  struct Owner {
    int hits = 0;
  };
  auto owner = std::make_unique<Owner>();
  Owner* raw = owner.get();
  s.After(0.1, raw, [&] {
    // Cancelling comes before the reset, because the tasks below hold the raw pointer and would
    // otherwise run on a freed owner.
    s.CancelOwner(raw);
    owner.reset();
  });
  s.After(0.1, raw, [raw] { ++raw->hits; });  // would touch freed memory
  // Runs once at 0.05 s while the owner is alive; its repeat at 0.1 s comes after the task that
  // destroys the owner and is dropped.
  s.Every(0.05, raw, [raw] { ++raw->hits; });
  s.Advance(1.0);
  EXPECT_EQ(owner, nullptr);
  EXPECT_FALSE(s.HasPending());
}

}  // namespace
}  // namespace engine
