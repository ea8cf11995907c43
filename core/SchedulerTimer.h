#pragma once
// The rules' clock on the frame loop's scheduler. Everything it schedules is owned by this object,
// so the timers die with their screen even when the rules forget to cancel them. Screens only:
// rules see ITimer and never this header.
#include "core/Timer.h"
#include "engine/time/Scheduler.h"

namespace gb {

class SchedulerTimer final : public ITimer {
 public:
  explicit SchedulerTimer(engine::Scheduler& scheduler) : scheduler_(scheduler) {}
  ~SchedulerTimer() override { scheduler_.CancelOwner(this); }
  SchedulerTimer(const SchedulerTimer&) = delete;
  SchedulerTimer& operator=(const SchedulerTimer&) = delete;

  Handle After(double seconds, std::function<void()> fn) override {
    return scheduler_.After(seconds, this, std::move(fn));
  }
  void Cancel(Handle handle) override { scheduler_.Cancel(handle); }
  void CancelAll() override { scheduler_.CancelOwner(this); }
  double Now() const override { return scheduler_.Now(); }

 private:
  engine::Scheduler& scheduler_;
};

}  // namespace gb
