#pragma once
// The two raw materials of every recipe: a pitched tone (with optional glide, vibrato and low pass)
// and a filtered noise burst, each shaped by its own envelope.
#include <cstdint>

#include "tools/sfx/lib/kit/Envelope.h"
#include "tools/sfx/lib/kit/Oscillator.h"
#include "tools/sfx/lib/kit/Signal.h"

namespace gb::sfx {

struct ToneParams {
  Waveform wave = Waveform::Sine;
  double hz = 440.0;
  double endHz = 0.0;         // 0 keeps the pitch; otherwise an exponential glide to it
  double glideSeconds = 0.0;  // 0 glides over the whole hold
  double hold = 0.2;
  Adsr envelope;
  float gain = 1.0f;
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
  double lowPassHz = 0.0;  // 0 leaves the tone unfiltered
};

struct NoiseParams {
  std::uint32_t seed = 1;
  double hold = 0.1;
  Adsr envelope;
  float gain = 1.0f;
  double lowPassHz = 0.0;     // 0 = no low pass
  double endLowPassHz = 0.0;  // non-zero sweeps the low pass over the hold (whooshes)
  double highPassHz = 0.0;    // 0 = no high pass
};

Signal RenderTone(const ToneParams& params);
Signal RenderNoise(const NoiseParams& params);

}  // namespace gb::sfx
