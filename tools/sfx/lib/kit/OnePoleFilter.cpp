/*
 * Keeps one smoothed value that serves both modes, so samples must be fed in order, one filter per
 * signal.
 */
#include "tools/sfx/lib/kit/OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sfx/lib/kit/Signal.h"

namespace gb::sfx {

OnePoleFilter::OnePoleFilter(Mode mode, double cutoffHz) : mode_(mode) {
  SetCutoff(cutoffHz);
}

void OnePoleFilter::SetCutoff(double cutoffHz) {
  // The clamp keeps the coefficient above 0 and below 1, so the state moves towards the input
  // without overshooting.
  const double hz = std::clamp(cutoffHz, 1.0, kSampleRate * 0.49);
  coefficient_ = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * hz / kSampleRate));
}

float OnePoleFilter::Process(float input) {
  low_ += coefficient_ * (input - low_);
  return mode_ == Mode::LowPass ? low_ : input - low_;
}

}  // namespace gb::sfx
