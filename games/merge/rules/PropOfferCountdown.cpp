/*
 * Runs a one-shot count on an ITimer. Start books one callback per second plus a final expiry, and
 * Stop cancels whatever is still booked; RingFill is a separate pure function of elapsed time.
 */
#include "games/merge/rules/PropOfferCountdown.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gb {

void PropOfferCountdown::Start(std::function<void(int)> onSecond, std::function<void()> onExpired) {
  // A restart cancels the old bookings first; their handles are about to be overwritten and could
  // no longer be cancelled. Both callbacks must be callable, as onSecond runs before Start
  // returns.
  Stop();
  running_ = true;
  onSecond(StartSeconds);
  for (int step = 1; step <= StartSeconds; ++step) {
    // Step 2 shows 3 and step 5 shows 0; slot 0 stays zero and the last slot, 6, holds the expiry.
    handles_[static_cast<std::size_t>(step)] =
        timer_.After(step, [onSecond, step] { onSecond(StartSeconds - step); });
  }
  handles_.back() = timer_.After(StartSeconds + 1, [this, done = std::move(onExpired)] {
    running_ = false;
    done();
  });
}

void PropOfferCountdown::Stop() {
  for (ITimer::Handle& h : handles_) {
    if (h != 0) timer_.Cancel(h);
    h = 0;
  }
  running_ = false;
}

float PropOfferCountdown::RingFill(double elapsed) {
  constexpr double tick = 0.01;
  constexpr int ticks = 500;  // the ring stops after StartSeconds
  // The 1e-9 keeps a time such as 0.29 s from flooring to one tick too few. At 2 s there are 200
  // steps, giving 1 - 0.6 = 0.4; the fill reaches 0 at step 334, about 3.34 s.
  const double steps = std::clamp(std::floor(elapsed / tick + 1e-9), 0.0, double{ticks});
  return static_cast<float>(std::max(0.0, 1.0 - 0.003 * steps));
}

}  // namespace gb
