#include "tools/sfx/lib/kit/Oscillator.h"

#include <cmath>
#include "tools/sfx/lib/kit/SineTable.h"

namespace gb::sfx {
namespace {

// Smooths the jump of a hard edge over one sample either side (polyBLEP); without it square and
// saw notes in the upper octaves alias into audible whistles.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    const double x = t / dt;
    return x + x - x * x - 1.0;
  }
  if (t > 1.0 - dt) {
    const double x = (t - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

double HalfCycleLater(double phase) {
  return phase < 0.5 ? phase + 0.5 : phase - 0.5;
}

double SquareAt(double phase, double dt) {
  double value = phase < 0.5 ? 1.0 : -1.0;
  value += PolyBlep(phase, dt);
  value -= PolyBlep(HalfCycleLater(phase), dt);
  return value;
}

double SawAt(double phase, double dt) {
  return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
}

// Shifted a quarter cycle so that, like the sine, it starts at zero and rises.
double TriangleAt(double phase) {
  const double shifted = phase < 0.75 ? phase + 0.25 : phase - 0.75;
  return 1.0 - 4.0 * std::fabs(shifted - 0.5);
}

}  // namespace

float Oscillator::Next(double hz) {
  const double dt = hz / kSampleRate;
  double value = 0.0;
  switch (wave_) {
    case Waveform::Sine:
      value = SineOfPhase(phase_);
      break;
    case Waveform::Triangle:
      value = TriangleAt(phase_);
      break;
    case Waveform::Square:
      value = SquareAt(phase_, dt);
      break;
    case Waveform::Saw:
      value = SawAt(HalfCycleLater(phase_), dt);
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

}  // namespace gb::sfx
