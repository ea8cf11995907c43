#pragma once
// Timed callbacks owned by one object: destroying the scope cancels what it scheduled, so no
// callback runs on an object that is gone.
#include <cstdint>
#include <functional>
#include <map>

#include "core/Timer.h"

namespace gb {

class TimerScope {
 public:
  using Id = std::uint64_t;

  explicit TimerScope(ITimer& timer) : timer_(timer) {}
  ~TimerScope() { CancelAll(); }
  TimerScope(const TimerScope&) = delete;
  TimerScope& operator=(const TimerScope&) = delete;

  // `fn` may destroy the scope's owner: nothing of the scope is touched after it returns.
  Id After(double seconds, std::function<void()> fn);
  void Cancel(Id id);
  void CancelAll();
  bool IsPending(Id id) const { return live_.count(id) != 0; }
  ITimer& Timer() const { return timer_; }

 private:
  ITimer& timer_;
  std::map<Id, ITimer::Handle> live_;
  Id lastId_ = 0;
};

}  // namespace gb
