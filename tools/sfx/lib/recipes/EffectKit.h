#pragma once
// Building blocks shared by the effect recipes, and the finishing step every sound goes through.
#include <cstdint>
#include <initializer_list>

#include "tools/sfx/lib/kit/Envelope.h"
#include "tools/sfx/lib/kit/Instruments.h"
#include "tools/sfx/lib/kit/Signal.h"

namespace gb::sfx::recipe {

// A struck shape: almost instant attack, exponential decay, nothing sustained.
inline Adsr Struck(double decay, double release = 0.03) {
  return {.attack = 0.002, .decay = decay, .sustain = 0.0, .release = release};
}

// Notes struck one after another, `spacing` seconds apart, each held `hold` seconds.
Signal Arpeggio(Instrument voice, std::initializer_list<int> midis, double spacing, double hold,
                float velocity);
// Notes struck together.
Signal Chord(Instrument voice, std::initializer_list<int> midis, double hold, float velocity);
// Tiny high pings at scattered moments over `seconds`: the glitter of bursts, clears and rewards.
Signal Sparkle(std::uint32_t seed, double seconds, int pings, float velocity);

// Effects: levelled to `peak` and faded at both ends, so none starts or stops with a click.
Signal FinishEffect(Signal effect, float peak);
// Music: levelled to a common loudness, peaks bent under full scale. Sample-wise only, so the loop
// point stays seamless.
Signal FinishMusic(Signal loop);

}  // namespace gb::sfx::recipe
