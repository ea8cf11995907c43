#pragma once
// A phase-accumulating oscillator whose pitch may change every sample (glides, vibrato).
#include "tools/sfx/lib/kit/Signal.h"

namespace gb::sfx {

enum class Waveform { Sine, Triangle, Square, Saw };

class Oscillator {
 public:
  explicit Oscillator(Waveform wave, double startPhase = 0.0) : wave_(wave), phase_(startPhase) {}

  // Returns the current sample and advances by one sample at `hz`.
  float Next(double hz);

 private:
  Waveform wave_;
  double phase_;  // in cycles, [0, 1)
};

}  // namespace gb::sfx
