/*
 * Recipes that start from a tone, a noise burst or a bell and add further layers to the same
 * buffer. MixInto with offset 0 stacks a layer on the very start, while MixAt delays it by
 * seconds. FinishEffect closes each recipe, after any resizing or long fade.
 */
#include "tools/sfx/lib/kit/Mixing.h"
#include "tools/sfx/lib/kit/Pitch.h"
#include "tools/sfx/lib/kit/Tone.h"
#include "tools/sfx/lib/recipes/EffectKit.h"
#include "tools/sfx/lib/recipes/Midi.h"
#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx::recipe {

using namespace midi;

Signal Merged() {
  // The low pass opens exponentially over the 0.3 s hold: halfway, at 0.15 s, it stands near 3290
  // Hz.
  Signal out =
      RenderNoise({.seed = 301,
                   .hold = 0.3,
                   .envelope = {.attack = 0.12, .decay = 0.1, .sustain = 0.2, .release = 0.15},
                   .gain = 0.35f,
                   .lowPassHz = 1200,
                   .endLowPassHz = 9000,
                   .highPassHz = 600});
  // Strikes at 0.12 s, just as the noise reaches the top of its attack.
  MixAt(out, Chord(voice::Bell, {G5, B5, D6, G6}, 0.3, 0.8f), 0.12);
  MixAt(out, Sparkle(37, 0.8, 16, 0.3f), 0.15);
  return FinishEffect(out, 0.75f);
}

Signal LoseGame() {
  Signal out;
  // Start and end pitch of each cry: a fall of two, one and two semitones.
  const int falling[][2] = {{E5, D5}, {C5, B4}, {A4, G4}};
  double at = 0.0;
  for (const auto& pair : falling) {
    MixAt(out,
          RenderTone({.wave = Waveform::Triangle,
                      .hz = MidiToHz(pair[0]),
                      .endHz = MidiToHz(pair[1]),
                      .hold = 0.32,
                      .envelope = {.attack = 0.02, .decay = 0.4, .sustain = 0.6, .release = 0.1},
                      .gain = 0.8f,
                      .vibratoHz = 7.0,
                      .vibratoCents = 45}),
          at);
    // Hold plus release is 0.42 s, slightly more than this step, so one cry runs into the next
    // without a gap.
    at += 0.4;
  }
  return FinishEffect(out, 0.65f);
}

Signal Combine() {
  Signal out = RenderTone({.hz = 400,
                           .endHz = 800,
                           .glideSeconds = 0.05,
                           .hold = 0.06,
                           .envelope = Struck(0.04),
                           .gain = 0.7f});
  // Starts before the 0.05 s glide is over, so the blip and the notes fuse into one gesture.
  MixAt(out, Arpeggio(voice::Marimba, {C6, G6}, 0.06, 0.04, 0.8f), 0.03);
  return FinishEffect(out, 0.7f);
}

Signal GetCoins() {
  Signal out = voice::Bell(MidiToHz(A6), 0.15, 1.0f);
  // E7 lies a fifth above the bell's A6 and brightens it.
  MixInto(out,
          RenderTone({.hz = MidiToHz(E7), .hold = 0.1, .envelope = Struck(0.06), .gain = 0.3f}), 0);
  MixAt(out, Sparkle(41, 0.35, 5, 0.25f), 0.05);
  return FinishEffect(out, 0.7f);
}

Signal Shoot() {
  // With no glideSeconds the rise lasts the whole 0.12 s hold.
  Signal out = RenderTone({.wave = Waveform::Triangle,
                           .hz = 300,
                           .endHz = 1100,
                           .hold = 0.12,
                           .envelope = Struck(0.08),
                           .gain = 0.8f});
  MixInto(out,
          RenderNoise({.seed = 311,
                       .hold = 0.1,
                       .envelope = {.attack = 0.02, .decay = 0.05, .sustain = 0, .release = 0.04},
                       .gain = 0.3f,
                       .lowPassHz = 1500,
                       .endLowPassHz = 6000}),
          0);
  return FinishEffect(out, 0.65f);
}

Signal PutOnBlock() {
  // Rounder and lower than the block puzzle's tock: a heavier block settling into place.
  Signal out = RenderTone(
      {.hz = 240, .endHz = 180, .glideSeconds = 0.05, .hold = 0.14, .envelope = Struck(0.05)});
  MixInto(out, voice::Marimba(MidiToHz(C4), 0.03, 0.5f), 0);
  // Fixes the length first, because the fade is measured back from the end of the buffer: here it
  // runs from 0.23 s to 0.35 s.
  out.resize(SecondsToSamples(0.35), 0.0f);
  FadeEdges(out, 0.0, 0.12);
  return FinishEffect(out, 0.7f);
}

}  // namespace gb::sfx::recipe
