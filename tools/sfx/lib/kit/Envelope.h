#pragma once
// Amplitude shape of one note: a linear attack, an exponential fall towards the sustain level while
// the note is held, then a release that always lands exactly on zero so no note ends in a click.
#include <cstddef>

#include "tools/sfx/lib/kit/Signal.h"

namespace gb::sfx {

struct Adsr {
  double attack = 0.005;  // seconds to full level
  double decay = 0.2;     // time constant of the fall to `sustain`, seconds
  double sustain = 0.0;   // level while held, 0..1
  double release = 0.03;  // seconds from the end of the hold to silence
};

class Envelope {
 public:
  Envelope(const Adsr& shape, double holdSeconds);

  // Samples until the release has finished.
  std::size_t Length() const { return length_; }
  // The level of every sample, the last one zero.
  Signal Levels() const;

 private:
  Adsr shape_;
  std::size_t holdSamples_;
  std::size_t releaseSamples_;
  std::size_t length_;
};

}  // namespace gb::sfx
