#pragma once
// The clock of the game-over undo offer: a seconds label from 5 down to 0, then the offer runs out
// one second later, and a ring that empties as it goes.
#include <array>
#include <functional>

#include "core/Timer.h"

namespace gb {

class PropOfferCountdown {
 public:
  static constexpr int StartSeconds = 5;

  explicit PropOfferCountdown(ITimer& timer) : timer_(timer) {}
  ~PropOfferCountdown() { Stop(); }
  PropOfferCountdown(const PropOfferCountdown&) = delete;
  PropOfferCountdown& operator=(const PropOfferCountdown&) = delete;

  // Shows StartSeconds at once and one less every second down to 0; `onExpired` runs one second
  // after 0 is shown. Starting again restarts the count.
  void Start(std::function<void(int)> onSecond, std::function<void()> onExpired);
  void Stop();
  bool Running() const { return running_; }

  // Fill of the ring `elapsed` seconds after the offer opened: 1, less 0.003 every 0.01 s.
  static float RingFill(double elapsed);

 private:
  ITimer& timer_;
  std::array<ITimer::Handle, StartSeconds + 2> handles_{};
  bool running_ = false;
};

}  // namespace gb
