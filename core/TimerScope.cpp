#include "core/TimerScope.h"

#include <utility>

namespace gb {

TimerScope::Id TimerScope::After(double seconds, std::function<void()> fn) {
  Id id = ++lastId_;
  live_.emplace(id, 0);
  ITimer::Handle h = timer_.After(seconds, [this, id, fn = std::move(fn)] {
    live_.erase(id);
    fn();
  });
  // A timer may run a due callback before After returns; then there is nothing left to track.
  if (auto it = live_.find(id); it != live_.end()) it->second = h;
  return id;
}

void TimerScope::Cancel(Id id) {
  auto it = live_.find(id);
  if (it == live_.end()) return;
  timer_.Cancel(it->second);
  live_.erase(it);
}

void TimerScope::CancelAll() {
  for (const auto& [id, handle] : live_) timer_.Cancel(handle);
  live_.clear();
}

}  // namespace gb
