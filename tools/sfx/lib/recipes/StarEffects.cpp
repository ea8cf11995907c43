/*
 * Layers tones, seeded noise and instrument notes into effects that range from a tick of a few
 * hundredths of a second to a 1.8 s crowd. Fixed seeds make the scattered parts repeatable, and
 * changing the order of random draws changes the sound. Where a recipe sets its own length, it
 * resizes, then fades, then calls FinishEffect.
 */
#include <cstdint>

#include "tools/sfx/lib/kit/Instruments.h"
#include "tools/sfx/lib/kit/Mixing.h"
#include "tools/sfx/lib/kit/NoiseSource.h"
#include "tools/sfx/lib/kit/Pitch.h"
#include "tools/sfx/lib/kit/Tone.h"
#include "tools/sfx/lib/recipes/EffectKit.h"
#include "tools/sfx/lib/recipes/Midi.h"
#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx::recipe {

using namespace midi;

Signal Landing() {
  // Played ten times a tenth of a second apart, so it must be over well within 0.1 s.
  Signal out = RenderTone({.hz = 1800,
                           .endHz = 1200,
                           .glideSeconds = 0.03,
                           .hold = 0.04,
                           .envelope = Struck(0.012, 0.015)});
  // A few milliseconds of noise give the tick its contact click without lengthening it.
  MixInto(out,
          RenderNoise({.seed = 401,
                       .hold = 0.003,
                       .envelope = Struck(0.003, 0.004),
                       .gain = 0.3f,
                       .lowPassHz = 5000}),
          0);
  return FinishEffect(out, 0.4f);
}

Signal LevelUp() {
  Signal out = Arpeggio(voice::Bell, {C5, E5, G5, C6, E6, G6}, 0.07, 0.08, 0.8f);
  // Six notes at 0.07 s spacing end their slots at 0.42 s, so the chord lands on the next beat.
  MixAt(out, Chord(voice::Marimba, {C5, E5, G5, C6}, 0.5, 0.7f), 0.42);
  MixAt(out, Sparkle(43, 1.0, 20, 0.3f), 0.4);
  return FinishEffect(out, 0.8f);
}

Signal PopStar() {
  Signal out = RenderTone(
      {.hz = 1200, .endHz = 500, .glideSeconds = 0.05, .hold = 0.08, .envelope = Struck(0.05)});
  MixInto(
      out,
      RenderNoise(
          {.seed = 411, .hold = 0.01, .envelope = Struck(0.008), .gain = 0.5f, .highPassHz = 2000}),
      0);
  MixAt(out, voice::Bell(MidiToHz(G6), 0.02, 0.25f), 0.03);
  // Pins the length at 0.45 s so the long fade starts at 0.3 s, whatever the layers left.
  out.resize(SecondsToSamples(0.45), 0.0f);
  FadeEdges(out, 0.0, 0.15);
  return FinishEffect(out, 0.7f);
}

Signal Applause() {
  // A crowd: claps scattered over time, thickening quickly and thinning out.
  constexpr double kSeconds = 1.8;
  NoiseSource crowd(421);
  Signal out(SecondsToSamples(kSeconds), 0.0f);
  for (int i = 0; i < 220; ++i) {
    // Multiplying two draws crowds the claps towards the start: draws of 0.5 and 0.5 give 0.42 s,
    // not the 0.82 s a single 0.5 would. The latest possible start is 1.62 s.
    const double at = 0.02 + (kSeconds - 0.2) * crowd.Unit() * crowd.Unit();
    const float loudness = static_cast<float>(crowd.Uniform(0.3, 1.0) * (1.0 - at / kSeconds));
    // A seed of its own per clap keeps the 220 bursts from being copies of one another.
    MixAt(out,
          RenderNoise({.seed = 422 + static_cast<std::uint32_t>(i),
                       .hold = 0.006,
                       .envelope = Struck(0.006, 0.01),
                       .gain = loudness,
                       .lowPassHz = crowd.Uniform(2000, 4000),
                       .highPassHz = 700}),
          at);
  }
  // Late claps may ring on, so the length is set again before the closing fade.
  out.resize(SecondsToSamples(kSeconds), 0.0f);
  FadeEdges(out, 0.01, 0.3);
  return FinishEffect(out, 0.7f);
}

Signal Good() {
  Signal out = Chord(voice::Marimba, {G4, B4, D5}, 0.08, 0.8f);
  // A G major chord resolves to C major here, which makes the pair sound like an arrival.
  MixAt(out, Chord(voice::Bell, {C5, E5, G5, C6}, 0.35, 0.9f), 0.13);
  MixAt(out, Sparkle(47, 0.5, 6, 0.2f), 0.15);
  return FinishEffect(out, 0.75f);
}

}  // namespace gb::sfx::recipe
