/*
 * Synthesises a set of effects from three local voices (a brassy note, a drooping note and a noise
 * tick) together with the shared bells, marimbas and sparkles. A recipe fills one buffer layer by
 * layer, with offsets counted from its start, and hands the sum to FinishEffect for its final peak
 * and edge fades. The random layers use fixed seeds, so a rebuild draws the same ticks and
 * glitter.
 */
#include <cstdint>

#include "tools/sfx/lib/kit/Mixing.h"
#include "tools/sfx/lib/kit/NoiseSource.h"
#include "tools/sfx/lib/kit/Pitch.h"
#include "tools/sfx/lib/kit/Tone.h"
#include "tools/sfx/lib/recipes/EffectKit.h"
#include "tools/sfx/lib/recipes/Midi.h"
#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx::recipe {
namespace {

using namespace midi;

// Takes the same arguments as the shared instruments, so Arpeggio and Chord accept it as a voice.
// A saw carries the note and a quieter, darker square thickens it.
Signal Brass(double hz, double hold, float velocity) {
  ToneParams saw{.wave = Waveform::Saw,
                 .hz = hz,
                 .hold = hold,
                 .envelope = {.attack = 0.02, .decay = 0.3, .sustain = 0.7, .release = 0.12},
                 .gain = 0.6f * velocity,
                 .vibratoHz = 5.5,
                 .vibratoCents = 8,
                 .lowPassHz = 2200};
  // Copied so that pitch, envelope and vibrato stay identical; if they differed, the two waves
  // would drift apart and be heard as two notes.
  ToneParams square = saw;
  square.wave = Waveform::Square;
  square.gain = 0.3f * velocity;
  square.lowPassHz = 1600;
  Signal out = RenderTone(saw);
  MixInto(out, RenderTone(square), 0);
  return out;
}

// A drooping, wobbling note: the voice of losing.
Signal Wah(double hz, double endHz, double hold, double vibratoCents) {
  // No glideSeconds is set, so the droop fills the whole hold. An endHz of 0 keeps the pitch
  // steady and leaves only the wobble.
  ToneParams body{.wave = Waveform::Triangle,
                  .hz = hz,
                  .endHz = endHz,
                  .hold = hold,
                  .envelope = {.attack = 0.02, .decay = 0.5, .sustain = 0.7, .release = 0.12},
                  .gain = 0.7f,
                  .vibratoHz = 5.0,
                  .vibratoCents = vibratoCents};
  ToneParams reed = body;
  // Follows the same glide and vibrato as the body, adding a filtered nasal edge beneath it.
  reed.wave = Waveform::Square;
  reed.gain = 0.25f;
  reed.lowPassHz = 1500;
  Signal out = RenderTone(body);
  MixInto(out, RenderTone(reed), 0);
  return out;
}

// A noise click of about 10 ms, kept between highPassHz and 9 kHz. Callers pass different seeds so
// that neighbouring ticks do not sound alike.
Signal Tick(std::uint32_t seed, double highPassHz, float gain) {
  return RenderNoise({.seed = seed,
                      .hold = 0.004,
                      .envelope = Struck(0.004, 0.006),
                      .gain = gain,
                      .lowPassHz = 9000,
                      .highPassHz = highPassHz});
}

}  // namespace

Signal PutOn() {
  Signal out = RenderTone(
      {.hz = 620, .endHz = 520, .glideSeconds = 0.03, .hold = 0.12, .envelope = Struck(0.035)});
  // Starts an octave under the main tone but does not glide, which gives the tock a steady wooden
  // body.
  MixInto(out,
          RenderTone({.wave = Waveform::Triangle,
                      .hz = 310,
                      .hold = 0.12,
                      .envelope = Struck(0.03),
                      .gain = 0.5f}),
          0);
  // The noise tick supplies the moment of contact that the two tones lack.
  MixInto(out, Tick(101, 900, 0.4f), 0);
  return FinishEffect(out, 0.7f);
}

Signal Error() {
  Signal out;
  const Adsr buzz{.attack = 0.004, .decay = 1.0, .sustain = 0.9, .release = 0.03};
  for (int pulse = 0; pulse < 2; ++pulse) {
    // A pulse lasts 0.11 s plus 0.03 s of release, so a step of 0.17 s leaves about 30 ms of
    // silence and the two buzzes stay separate.
    const double at = 0.17 * pulse;
    MixAt(out,
          RenderTone({.wave = Waveform::Square,
                      .hz = 98,
                      .hold = 0.11,
                      .envelope = buzz,
                      .gain = 0.6f,
                      .lowPassHz = 1400}),
          at);
    // Just under a semitone above the 98 Hz square: the two beat against each other, and that
    // roughness makes the buzz sound wrong.
    MixAt(out,
          RenderTone({.wave = Waveform::Saw,
                      .hz = 103.5,
                      .hold = 0.11,
                      .envelope = buzz,
                      .gain = 0.4f,
                      .lowPassHz = 1400}),
          at);
  }
  return FinishEffect(out, 0.6f);
}

Signal NewRecord() {
  Signal out = Arpeggio(Brass, {G4, C5, E5}, 0.1, 0.08, 0.8f);
  // Three notes 0.1 s apart put the fourth beat at 0.3 s, where the held chord and the bell run
  // both enter.
  MixAt(out, Chord(Brass, {C5, E5, G5, C6}, 0.75, 0.9f), 0.3);
  MixAt(out, Arpeggio(voice::Bell, {C6, E6, G6}, 0.05, 0.1, 0.35f), 0.3);
  MixAt(out, Sparkle(7, 1.1, 14, 0.25f), 0.35);
  return FinishEffect(out, 0.8f);
}

Signal EatStar() {
  Signal out = Arpeggio(voice::Bell, {C6, E6, G6, C7}, 0.045, 0.05, 0.8f);
  MixAt(out, Sparkle(13, 0.8, 18, 0.35f), 0.08);
  // A hiss under the run: with lowPassHz left at 0 only the high pass acts, so it stays clear of
  // the bell notes' lower range.
  MixInto(out,
          RenderNoise({.seed = 131,
                       .hold = 0.2,
                       .envelope = {.attack = 0.05, .decay = 0.1, .sustain = 0, .release = 0.1},
                       .gain = 0.15f,
                       .highPassHz = 4000}),
          0);
  return FinishEffect(out, 0.75f);
}

Signal GetGold() {
  Signal out = voice::Bell(MidiToHz(B5), 0.06, 0.8f);
  // A fourth above the first note and held far longer, so the ear takes it as the goal of the
  // pair.
  MixAt(out, voice::Bell(MidiToHz(E6), 0.4, 1.0f), 0.075);
  // Doubles the second note at the same pitch and moment; change the two offsets together or the
  // ding splits.
  MixAt(out,
        RenderTone({.wave = Waveform::Square,
                    .hz = MidiToHz(E6),
                    .hold = 0.3,
                    .envelope = Struck(0.12),
                    .gain = 0.15f,
                    .lowPassHz = 5000}),
        0.075);
  return FinishEffect(out, 0.75f);
}

Signal Hammer() {
  // The falling low tone is the weight of the blow. The two noise bursts after it split the impact
  // into a dull body below 1800 Hz and a sharp crack above 2500 Hz.
  Signal out = RenderTone(
      {.hz = 140, .endHz = 45, .glideSeconds = 0.08, .hold = 0.3, .envelope = Struck(0.1)});
  MixInto(
      out,
      RenderNoise(
          {.seed = 141, .hold = 0.08, .envelope = Struck(0.04), .gain = 0.6f, .lowPassHz = 1800}),
      0);
  MixInto(
      out,
      RenderNoise(
          {.seed = 142, .hold = 0.02, .envelope = Struck(0.012), .gain = 0.5f, .highPassHz = 2500}),
      0);
  NoiseSource scatter(143);
  for (int i = 0; i < 4; ++i) {
    // Debris after the blow: four ticks at random moments from 0.07 s to 0.2 s, seeded 144 to 147.
    MixAt(out, Tick(144 + static_cast<std::uint32_t>(i), 3000, 0.25f), scatter.Uniform(0.07, 0.2));
  }
  return FinishEffect(out, 0.85f);
}

Signal Lose() {
  Signal out;
  const int falling[] = {G4, Fs4, F4};
  // Steady notes a semitone apart at 0, 0.28 and 0.56 s.
  for (int i = 0; i < 3; ++i) MixAt(out, Wah(MidiToHz(falling[i]), 0, 0.22, 6), 0.28 * i);
  // Takes the next slot, 3 * 0.28 = 0.84 s, and the next semitone down. Unlike the others it sags,
  // by 6 percent or about a semitone, with a much wider vibrato.
  MixAt(out, Wah(MidiToHz(E4), MidiToHz(E4) * 0.94, 0.62, 28), 0.84);
  return FinishEffect(out, 0.7f);
}

Signal Refresh() {
  // The cutoff climbs from 500 to 7000 Hz over the hold, passing about 1870 Hz halfway, while the
  // slow attack swells the level with it.
  Signal out =
      RenderNoise({.seed = 202,
                   .hold = 0.38,
                   .envelope = {.attack = 0.2, .decay = 0.15, .sustain = 0.3, .release = 0.15},
                   .gain = 0.8f,
                   .lowPassHz = 500,
                   .endLowPassHz = 7000,
                   .highPassHz = 200});
  MixInto(out,
          RenderTone({.hz = 440,
                      .endHz = 1320,
                      .hold = 0.3,
                      .envelope = {.attack = 0.05, .decay = 0.2, .sustain = 0.5, .release = 0.1},
                      .gain = 0.25f}),
          0);
  // Begins as the rising tone's hold ends, so the glitter takes over at the top of the sweep.
  MixAt(out, Sparkle(17, 0.35, 8, 0.3f), 0.3);
  return FinishEffect(out, 0.7f);
}

Signal Start() {
  Signal out = Arpeggio(voice::Marimba, {C5, E5, G5, C6, E6}, 0.06, 0.05, 0.9f);
  // 5 * 0.06 = 0.3 s, so the chord follows the five-note run in rhythm.
  MixAt(out, Chord(voice::Bell, {C6, E6, G6}, 0.3, 0.5f), 0.3);
  return FinishEffect(out, 0.8f);
}

Signal Back() {
  Signal out = voice::Marimba(MidiToHz(G5), 0.05, 0.8f);
  // A fifth below the first note; the falling tone mixed in next underlines the step down.
  MixAt(out, voice::Marimba(MidiToHz(C5), 0.05, 0.9f), 0.09);
  MixInto(
      out,
      RenderTone({.hz = 900, .endHz = 420, .hold = 0.12, .envelope = Struck(0.06), .gain = 0.3f}),
      0);
  return FinishEffect(out, 0.7f);
}

Signal Button() {
  Signal out = RenderTone({.hz = 1250,
                           .endHz = 1100,
                           .glideSeconds = 0.02,
                           .hold = 0.05,
                           .envelope = Struck(0.012, 0.01)});
  // Half the frequency of the main tone, for a little body under the click.
  MixInto(out,
          RenderTone({.wave = Waveform::Triangle,
                      .hz = 625,
                      .hold = 0.05,
                      .envelope = Struck(0.015, 0.01),
                      .gain = 0.4f}),
          0);
  MixInto(out, Tick(151, 1500, 0.3f), 0);
  return FinishEffect(out, 0.5f);
}

Signal AddTetris() {
  Signal out = RenderTone({.hz = 320,
                           .endHz = 960,
                           .glideSeconds = 0.07,
                           .hold = 0.09,
                           .envelope = Struck(0.05),
                           .gain = 0.9f});
  // Comes in just before the 0.07 s glide tops out, so the pop seems to burst into the note.
  MixAt(out, voice::Bell(MidiToHz(E6), 0.05, 0.6f), 0.06);
  MixAt(out, Sparkle(29, 0.4, 5, 0.25f), 0.08);
  return FinishEffect(out, 0.75f);
}

Signal Firework() {
  // Loops behind result panels, so it starts and ends in silence and its bang stays soft.
  Signal out =
      RenderTone({.hz = 900,
                  .endHz = 2200,
                  .glideSeconds = 0.45,
                  .hold = 0.45,
                  .envelope = {.attack = 0.05, .decay = 1.0, .sustain = 0.8, .release = 0.05},
                  .gain = 0.25f,
                  .vibratoHz = 9,
                  .vibratoCents = 30});
  // The whistle's 0.45 s hold and 0.05 s release are over at 0.5 s, where this noise and the low
  // tone below go off together.
  MixAt(out,
        RenderNoise({.seed = 161,
                     .hold = 0.35,
                     .envelope = Struck(0.15, 0.2),
                     .gain = 1.0f,
                     .lowPassHz = 900}),
        0.5);
  MixAt(out,
        RenderTone({.hz = 90, .endHz = 40, .hold = 0.3, .envelope = Struck(0.12), .gain = 0.6f}),
        0.5);
  NoiseSource crackle(162);
  for (int i = 0; i < 40; ++i) {
    const double at = 0.6 + 0.9 * crackle.Unit() * crackle.Unit();  // thinning out over time
    // Falls in a line from 0.5 at 0.6 s to 0.05 at 1.5 s, the latest start possible, so it cannot
    // go negative.
    const float loudness = static_cast<float>(0.5 * (1.0 - (at - 0.6) / 1.0));
    MixAt(out, Tick(163 + static_cast<std::uint32_t>(i), 2500, loudness), at);
  }
  MixAt(out, Sparkle(19, 1.0, 12, 0.3f), 0.55);
  // A fixed 1.8 s sets the repeat period of the loop; the fade then covers its last 0.1 s, so it
  // must come after the resize.
  out.resize(SecondsToSamples(1.8), 0.0f);
  FadeEdges(out, 0.0, 0.1);
  return FinishEffect(out, 0.75f);
}

}  // namespace gb::sfx::recipe
