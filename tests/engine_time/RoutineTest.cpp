/*
 * Checks that a coroutine waiting on a Scheduler's virtual clock resumes at the right time and
 * that its frame is destroyed once, whether it finishes, is cancelled or is still suspended when
 * the scheduler goes away. One coroutine serves all the tests: it logs the clock at each step and
 * holds a probe that counts its destruction.
 */
#include "engine/time/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

// Counts its own destruction, to see when a routine's frame goes away.
struct FrameProbe {
  int* destroyed;
  ~FrameProbe() { ++*destroyed; }
};

// The arguments are held by reference across suspensions, so the scheduler, the vector and the
// counter must outlive the frame.
Routine Timeline(Scheduler& s, std::vector<double>& at, int& destroyed) {
  FrameProbe probe{&destroyed};
  at.push_back(s.Now());
  co_await Wait(s, 0.1);
  at.push_back(s.Now());
  co_await Wait(s, 0.25);
  at.push_back(s.Now());
  co_await NextFrame();
  at.push_back(s.Now());
}

TEST(Routine, WaitsResumeAtTheirVirtualTimeAndTheFrameIsFreedAtTheEnd) {
  Scheduler s;
  std::vector<double> at;
  int destroyed = 0;
  int owner = 0;
  StartRoutine(s, &owner, Timeline(s, at, destroyed));
  EXPECT_THAT(at, ElementsAre(0.0));  // ran up to its first wait at once

  for (int frame = 0; frame < 30; ++frame) s.Advance(0.02);  // 0.6 s
  // A wait resumes at its own due time even between frames: 0.1 + 0.25 = 0.35 falls between the
  // frames at 0.34 and 0.36. NextFrame then resumes at the end of that step, 0.36.
  EXPECT_THAT(
      at, ElementsAre(0.0, DoubleNear(0.1, 1e-9), DoubleNear(0.35, 1e-9), DoubleNear(0.36, 1e-9)));
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(s.HasPending());
}

TEST(Routine, CancellingTheOwnerDestroysTheSuspendedFrameWithoutResumingIt) {
  Scheduler s;
  std::vector<double> at;
  int destroyed = 0;
  int owner = 0, other = 0;
  StartRoutine(s, &owner, Timeline(s, at, destroyed));
  s.Advance(0.2);
  s.CancelOwner(&other);
  EXPECT_EQ(destroyed, 0);
  s.CancelOwner(&owner);
  EXPECT_EQ(destroyed, 1);
  s.Advance(10);
  // The entries are from 0 and 0.1 s; the wait due at 0.35 s was cancelled.
  EXPECT_EQ(at.size(), 2u);
}

TEST(Routine, SchedulerAndUnstartedRoutinesDestroyTheirFrames) {
  std::vector<double> at;
  int destroyed = 0;
  {
    Scheduler s;
    StartRoutine(s, nullptr, Timeline(s, at, destroyed));
    // Declared after the scheduler, so it is destroyed first, without having run any of its body.
    Routine neverStarted = Timeline(s, at, destroyed);
  }
  EXPECT_EQ(destroyed, 1);  // the unstarted one never created its locals
  EXPECT_EQ(at.size(), 1u);
}

}  // namespace
}  // namespace engine
