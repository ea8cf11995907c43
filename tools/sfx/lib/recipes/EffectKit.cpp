/*
 * Turns single instrument notes and pings into runs, chords and glitter, and levels finished
 * sounds. The builders return raw sums whose peak depends on how the layers overlap, so a recipe
 * mixes first and calls a finisher last.
 */
#include "tools/sfx/lib/recipes/EffectKit.h"

#include <algorithm>

#include "tools/sfx/lib/kit/Mixing.h"
#include "tools/sfx/lib/kit/NoiseSource.h"
#include "tools/sfx/lib/kit/Pitch.h"
#include "tools/sfx/lib/kit/Tone.h"

namespace gb::sfx::recipe {

Signal Arpeggio(Instrument voice, std::initializer_list<int> midis, double spacing, double hold,
                float velocity) {
  Signal out;
  double at = 0.0;
  for (int midi : midis) {
    MixAt(out, voice(MidiToHz(midi), hold, velocity), at);
    at += spacing;
  }
  return out;
}

Signal Chord(Instrument voice, std::initializer_list<int> midis, double hold, float velocity) {
  Signal out;
  // Sharing the velocity keeps big chords from swamping small ones; max avoids dividing by zero
  // for an empty list. Four notes at 0.8 get 0.2 each, raised to 0.32 below.
  const float each = velocity / static_cast<float>(std::max<std::size_t>(1, midis.size()));
  for (int midi : midis) MixInto(out, voice(MidiToHz(midi), hold, each * 1.6f), 0);
  return out;
}

Signal Sparkle(std::uint32_t seed, double seconds, int pings, float velocity) {
  // Pentatonic pitches only, so a sparkle never clashes with the chime it decorates.
  static constexpr int kSteps[] = {0, 2, 4, 7, 9};
  NoiseSource random(seed);
  Signal out(SecondsToSamples(seconds), 0.0f);
  for (int i = 0; i < pings; ++i) {
    // Gives 96 to 117: two octaves of the scale above C7.
    const int midi = 96 + kSteps[random.Below(5)] + 12 * random.Below(2);
    const double at = random.Uniform(0.0, seconds * 0.8);
    ToneParams ping{.hz = MidiToHz(midi),
                    .hold = random.Uniform(0.04, 0.1),
                    .envelope = {.attack = 0.002, .decay = 0.03, .sustain = 0, .release = 0.03},
                    .gain = velocity * static_cast<float>(random.Uniform(0.4, 1.0))};
    MixAt(out, RenderTone(ping), at);
  }
  return out;
}

Signal FinishEffect(Signal effect, float peak) {
  NormalisePeak(effect, peak);
  // Fading after levelling leaves the edges at zero whatever the gain was.
  FadeEdges(effect, 0.002, 0.012);
  return effect;
}

Signal FinishMusic(Signal loop) {
  NormaliseRms(loop, 0.15f);
  SoftLimit(loop, 0.6f);
  // Only scales down, so loops already under the ceiling keep their loudness.
  if (PeakOf(loop) > 0.94f) NormalisePeak(loop, 0.94f);
  return loop;
}

}  // namespace gb::sfx::recipe
