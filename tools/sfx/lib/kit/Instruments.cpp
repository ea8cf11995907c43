/*
 * Renders one note or drum hit per call into a fresh mono buffer, with velocity scaling the level.
 * Marimba and bell sum decaying sines in StruckPartials, the pluck circulates noise through a
 * delay line, and the sustained voices layer the results of RenderTone. Drums are built from
 * filtered noise bursts, with a gliding tone in the kick and the snare. MixInto and MixAt lengthen
 * the buffer as layers arrive, so a later layer may outlast the first. No voice normalises or
 * limits its sum; the layer gains alone set the balance.
 */
#include "tools/sfx/lib/kit/Instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "tools/sfx/lib/kit/Mixing.h"
#include "tools/sfx/lib/kit/NoiseSource.h"
#include "tools/sfx/lib/kit/OnePoleFilter.h"
#include "tools/sfx/lib/kit/SineTable.h"
#include "tools/sfx/lib/kit/Tone.h"

namespace gb::sfx::voice {
namespace {

struct Partial {
  double ratio;  // of the fundamental
  double level;
  double decay;  // time constant, seconds
};

// Struck bars and tines: a handful of sines, each dying away at its own rate. Partials above the
// audible band are skipped rather than aliased.
Signal StruckPartials(double hz, double seconds, float velocity,
                      std::initializer_list<Partial> ps) {
  Signal out(SecondsToSamples(seconds), 0.0f);
  for (const Partial& p : ps) {
    const double partialHz = hz * p.ratio;
    // The limit is 19845 Hz, a little under half the sample rate. It also keeps `step` at 0.45 or
    // less, which is why one subtraction is enough to wrap the phase below.
    if (partialHz > kSampleRate * 0.45) continue;
    const double step = partialHz / kSampleRate;
    const double fall = std::exp(-1.0 / (p.decay * kSampleRate));
    double level = p.level * velocity;
    double phase = 0.0;
    // A partial that has faded out ends its loop early. The marimba's highest one, at level 0.05
    // with a decay of 0.012 s, drops below the threshold after about 0.1 s.
    for (std::size_t i = 0; i < out.size() && level > 1e-5; ++i) {
      out[i] += static_cast<float>(level * SineOfPhase(phase));
      level *= fall;
      phase += step;
      if (phase >= 1.0) phase -= 1.0;
    }
  }
  // The buffer ends at a chosen time, not when the partials have died away, so the closing fade is
  // what prevents a click there.
  FadeEdges(out, 0.002, 0.02);
  return out;
}

// Derives the seed from the pitch, so the same note gets the same noise each time. 440 Hz gives
// 429880, and the low bit makes it 429881; that bit also keeps the seed from being zero.
std::uint32_t SeedFor(double hz) {
  return static_cast<std::uint32_t>(hz * 977.0) | 1u;
}

// The click gets brighter with pitch up to a ceiling: 440 Hz is filtered at 1760 Hz, and from 1500
// Hz upwards the cutoff stays at 6000 Hz.
Signal MalletClick(double hz, float velocity) {
  NoiseParams click{.seed = SeedFor(hz),
                    .hold = 0.004,
                    .envelope = {.attack = 0.0005, .decay = 0.002, .sustain = 0, .release = 0.004},
                    .gain = 0.25f * velocity,
                    .lowPassHz = std::min(hz * 4.0, 6000.0)};
  return RenderNoise(click);
}

}  // namespace

Signal Marimba(double hz, double hold, float velocity) {
  // Higher bars ring shorter, as on the real instrument.
  const double ring = 0.45 * std::pow(440.0 / hz, 0.35);
  // At 440 Hz `ring` is 0.45, so a hold of 0.25 s gives 0.25 + 0.675 = 0.925 s. The lower bound
  // leaves very short high notes time to sound, and the upper one caps long holds.
  const double seconds = std::clamp(hold + ring * 1.5, 0.35, 1.3);
  Signal out = StruckPartials(hz, seconds, velocity,
                              {{1.0, 1.0, ring}, {4.0, 0.22, ring * 0.12}, {10.0, 0.05, 0.012}});
  MixInto(out, MalletClick(hz, velocity), 0);
  return out;
}

Signal Bell(double hz, double hold, float velocity) {
  // With no hold the bell lasts 0.9 s, and from a hold of 0.7 s on it stays at 1.6 s. The
  // fundamental is still near a fifth of its level after 0.9 s, so the ending relies on the fade
  // in StruckPartials.
  const double seconds = std::clamp(hold + 0.9, 0.6, 1.6);
  return StruckPartials(
      hz, seconds, velocity,
      {{1.0, 1.0, 0.55}, {2.0, 0.22, 0.3}, {3.0, 0.07, 0.15}, {5.4, 0.09, 0.035}});
}

// The delay line holds one period of the note, rounded to whole samples: 440 Hz gives 100. Its
// first contents are low-passed noise, and velocity raises that cutoff, so a hard stroke is
// brighter as well as louder (3000 Hz at 0.5, 4500 Hz at 1).
Signal Pluck(double hz, double hold, float velocity) {
  // Karplus-Strong: a burst of noise circulating through a short, slightly lossy delay line.
  const std::size_t period = std::max<std::size_t>(2, SecondsToSamples(1.0 / hz));
  NoiseSource noise(SeedFor(hz));
  OnePoleFilter soften(OnePoleFilter::Mode::LowPass, 1500.0 + 3000.0 * velocity);
  Signal line(period);
  for (float& s : line) s = soften.Process(noise.Next());
  // The envelope doubles as the output buffer: it sets the length, and the loop below multiplies
  // the string into it.
  Signal out =
      Envelope({.attack = 0.002, .decay = 1.5, .sustain = 0.6, .release = 0.06}, hold).Levels();
  // Averaging neighbours hardly weakens a constant offset left in the noise burst, so it is
  // filtered out of the output.
  OnePoleFilter dcBlock(OnePoleFilter::Mode::HighPass, 30.0);
  std::size_t at = 0;
  for (float& sample : out) {
    const std::size_t next = at + 1 == period ? 0 : at + 1;
    const float current = line[at];
    // Each stored sample becomes the average of itself and its neighbour, which wears away high
    // frequencies first. The factor is just under one half, so even the lowest ones lose 0.3% per
    // pass and the string dies out.
    line[at] = 0.4985f * (current + line[next]);
    sample *= dcBlock.Process(current) * velocity;
    at = next;
  }
  return out;
}

Signal Lead(double hz, double hold, float velocity) {
  const Adsr shape{.attack = 0.008, .decay = 0.25, .sustain = 0.55, .release = 0.08};
  ToneParams body{.wave = Waveform::Triangle,
                  .hz = hz,
                  .hold = hold,
                  .envelope = shape,
                  .gain = 0.7f * velocity,
                  .vibratoHz = 5.5,
                  .vibratoCents = 12};
  // Copying the body keeps pitch, envelope and vibrato identical, so the two layers are heard as
  // one voice. Change shared settings before this copy.
  ToneParams edge = body;
  edge.wave = Waveform::Square;
  edge.gain = 0.22f * velocity;
  edge.lowPassHz = 2600.0;
  Signal out = RenderTone(body);
  MixInto(out, RenderTone(edge), 0);
  return out;
}

Signal SoftLead(double hz, double hold, float velocity) {
  const Adsr shape{.attack = 0.02, .decay = 0.4, .sustain = 0.6, .release = 0.18};
  ToneParams body{.wave = Waveform::Sine,
                  .hz = hz,
                  .hold = hold,
                  .envelope = shape,
                  .gain = 0.75f * velocity,
                  .vibratoHz = 5.0,
                  .vibratoCents = 10};
  ToneParams air = body;
  air.wave = Waveform::Triangle;
  air.gain = 0.3f * velocity;
  Signal out = RenderTone(body);
  MixInto(out, RenderTone(air), 0);
  return out;
}

Signal Pad(double hz, double hold, float velocity) {
  const Adsr shape{.attack = 0.25, .decay = 1.0, .sustain = 0.8, .release = 0.45};
  Signal out;
  // Three saws 8 cents apart beat slowly against each other, which widens the sound: a 440 Hz note
  // becomes about 438, 440 and 442 Hz. The gain is per saw, so together they reach up to three
  // times 0.22.
  for (double cents : {-8.0, 0.0, 8.0}) {
    ToneParams saw{.wave = Waveform::Saw,
                   .hz = hz * std::pow(2.0, cents / 1200.0),
                   .hold = hold,
                   .envelope = shape,
                   .gain = 0.22f * velocity,
                   .lowPassHz = 1100.0};
    MixInto(out, RenderTone(saw), 0);
  }
  return out;
}

Signal Bass(double hz, double hold, float velocity) {
  const Adsr shape{.attack = 0.004, .decay = 0.25, .sustain = 0.55, .release = 0.05};
  ToneParams body{.wave = Waveform::Triangle,
                  .hz = hz,
                  .hold = hold,
                  .envelope = shape,
                  .gain = 0.6f * velocity,
                  .lowPassHz = 900.0};
  // The sine has no cutoff set, unlike the body, and carries the fundamental under the filtered
  // triangle.
  ToneParams sub{
      .wave = Waveform::Sine, .hz = hz, .hold = hold, .envelope = shape, .gain = 0.5f * velocity};
  Signal out = RenderTone(body);
  MixInto(out, RenderTone(sub), 0);
  return out;
}

// Pitch and hold are ignored, so a pattern's note length does not change the drum. The drop from
// 150 to 45 Hz makes the thump, and the 4 ms noise burst gives it an audible start.
Signal Kick(double /*hz*/, double /*hold*/, float velocity) {
  ToneParams thump{.hz = 150.0,
                   .endHz = 45.0,
                   .glideSeconds = 0.09,
                   .hold = 0.28,
                   .envelope = {.attack = 0.001, .decay = 0.11, .sustain = 0, .release = 0.03},
                   .gain = velocity};
  Signal out = RenderTone(thump);
  NoiseParams click{.seed = 11,
                    .hold = 0.004,
                    .envelope = {.attack = 0.0005, .decay = 0.003, .sustain = 0, .release = 0.004},
                    .gain = 0.25f * velocity,
                    .lowPassHz = 4000.0};
  MixInto(out, RenderNoise(click), 0);
  return out;
}

Signal Snare(double /*hz*/, double /*hold*/, float velocity) {
  NoiseParams rattle{.seed = 23,
                     .hold = 0.18,
                     .envelope = {.attack = 0.001, .decay = 0.06, .sustain = 0, .release = 0.03},
                     .gain = 0.7f * velocity,
                     .lowPassHz = 9000.0,
                     .highPassHz = 900.0};
  ToneParams body{.wave = Waveform::Triangle,
                  .hz = 190.0,
                  .endHz = 160.0,
                  .hold = 0.12,
                  .envelope = {.attack = 0.001, .decay = 0.04, .sustain = 0, .release = 0.02},
                  .gain = 0.5f * velocity};
  Signal out = RenderNoise(rattle);
  MixInto(out, RenderTone(body), 0);
  return out;
}

Signal HiHat(double /*hz*/, double /*hold*/, float velocity) {
  NoiseParams hat{.seed = 37,
                  .hold = 0.045,
                  .envelope = {.attack = 0.0005, .decay = 0.014, .sustain = 0, .release = 0.01},
                  .gain = 0.45f * velocity,
                  .highPassHz = 7000.0};
  return RenderNoise(hat);
}

// Built like HiHat, but held for 0.22 s instead of 0.045 s and with a slower decay. Each hit rings
// in full, as nothing here cuts it off when a closed hat follows.
Signal OpenHat(double /*hz*/, double /*hold*/, float velocity) {
  NoiseParams hat{.seed = 41,
                  .hold = 0.22,
                  .envelope = {.attack = 0.001, .decay = 0.08, .sustain = 0, .release = 0.04},
                  .gain = 0.4f * velocity,
                  .highPassHz = 6500.0};
  return RenderNoise(hat);
}

Signal Clap(double /*hz*/, double /*hold*/, float velocity) {
  // Several hands a few milliseconds apart, then the room.
  Signal out;
  // The slaps start at 0, 9 and 18 ms, and each has its own seed so that they are not copies of
  // one burst. The tail then enters at 20 ms, just after the last slap begins.
  for (int hand = 0; hand < 3; ++hand) {
    NoiseParams slap{.seed = static_cast<std::uint32_t>(53 + hand),
                     .hold = 0.008,
                     .envelope = {.attack = 0.0005, .decay = 0.004, .sustain = 0, .release = 0.004},
                     .gain = 0.6f * velocity,
                     .lowPassHz = 3500.0,
                     .highPassHz = 900.0};
    MixAt(out, RenderNoise(slap), 0.009 * hand);
  }
  NoiseParams tail{.seed = 59,
                   .hold = 0.12,
                   .envelope = {.attack = 0.001, .decay = 0.045, .sustain = 0, .release = 0.03},
                   .gain = 0.45f * velocity,
                   .lowPassHz = 3000.0,
                   .highPassHz = 1000.0};
  MixAt(out, RenderNoise(tail), 0.02);
  return out;
}

}  // namespace gb::sfx::voice
