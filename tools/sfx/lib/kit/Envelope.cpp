/*
 * Turns attack, decay, sustain and release times into one level per sample. The constructor fixes
 * the sample counts, and Levels fills the hold and then the release from them.
 */
#include "tools/sfx/lib/kit/Envelope.h"

#include <algorithm>
#include <cmath>

namespace gb::sfx {

Envelope::Envelope(const Adsr& shape, double holdSeconds)
    : shape_(shape),
      holdSamples_(SecondsToSamples(holdSeconds)),
      releaseSamples_(std::max<std::size_t>(1, SecondsToSamples(shape.release))),
      length_(holdSamples_ + releaseSamples_ + 1) {}

Signal Envelope::Levels() const {
  Signal levels(length_, 0.0f);
  const std::size_t attack = SecondsToSamples(shape_.attack);
  // The fall is a running product rather than exp() per sample: same curve, far cheaper.
  const double fallPerSample = shape_.decay > 0 ? std::exp(-1.0 / (shape_.decay * kSampleRate)) : 0;
  double fall = 1.0;
  double level = 0.0;
  for (std::size_t i = 0; i < holdSamples_; ++i) {
    if (i < attack) {
      level = static_cast<double>(i) / static_cast<double>(attack);
    } else {
      level = shape_.sustain + (1.0 - shape_.sustain) * fall;
      fall *= fallPerSample;
    }
    levels[i] = static_cast<float>(level);
  }
  // The release starts from the last held level, so a note cut short in its attack does not jump.
  // The inclusive bound fills the buffer exactly, and the constructor's minimum of 1 keeps the
  // division valid.
  for (std::size_t i = 0; i <= releaseSamples_; ++i) {
    const double left = 1.0 - static_cast<double>(i) / static_cast<double>(releaseSamples_);
    levels[holdSamples_ + i] = static_cast<float>(level * left * left);
  }
  return levels;
}

}  // namespace gb::sfx
