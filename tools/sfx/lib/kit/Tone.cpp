#include "tools/sfx/lib/kit/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sfx/lib/kit/NoiseSource.h"
#include "tools/sfx/lib/kit/OnePoleFilter.h"
#include "tools/sfx/lib/kit/SineTable.h"

namespace gb::sfx {
namespace {

// An exponential glide is a constant ratio per sample, applied until the glide time is over.
class Glide {
 public:
  explicit Glide(const ToneParams& params) : hz_(params.hz) {
    if (params.endHz <= 0.0) return;
    const double span =
        params.glideSeconds > 0.0 ? params.glideSeconds : std::max(params.hold, 1e-3);
    samplesLeft_ = SecondsToSamples(span);
    ratio_ = std::pow(params.endHz / params.hz,
                      1.0 / static_cast<double>(std::max<std::size_t>(samplesLeft_, 1)));
  }
  double Next() {
    const double hz = hz_;
    if (samplesLeft_ > 0) {
      hz_ *= ratio_;
      --samplesLeft_;
    }
    return hz;
  }

 private:
  double hz_;
  double ratio_ = 1.0;
  std::size_t samplesLeft_ = 0;
};

double VibratoFactor(const ToneParams& params, double seconds) {
  if (params.vibratoHz <= 0.0 || params.vibratoCents <= 0.0) return 1.0;
  // Vibrato fades in over the first 150 ms, as a player would add it to a held note.
  const double depth = params.vibratoCents * std::min(seconds / 0.15, 1.0);
  const double x = depth * SineOfPhase(params.vibratoHz * seconds) * (std::numbers::ln2 / 1200.0);
  return 1.0 + x + 0.5 * x * x;  // 2^(cents/1200) to well under a cent for any sane depth
}

// Two cascaded poles: one alone is too gentle to tame bright waveforms.
struct TwoPole {
  OnePoleFilter first;
  OnePoleFilter second;
  TwoPole(OnePoleFilter::Mode mode, double hz) : first(mode, hz), second(mode, hz) {}
  void SetCutoff(double hz) {
    first.SetCutoff(hz);
    second.SetCutoff(hz);
  }
  float Process(float x) { return second.Process(first.Process(x)); }
};

}  // namespace

Signal RenderTone(const ToneParams& params) {
  Signal out = Envelope(params.envelope, params.hold).Levels();
  Oscillator oscillator(params.wave);
  Glide glide(params);
  TwoPole lowPass(OnePoleFilter::Mode::LowPass, params.lowPassHz > 0 ? params.lowPassHz : 20000.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double hz = glide.Next() * VibratoFactor(params, SamplesToSeconds(i));
    float sample = oscillator.Next(hz);
    if (params.lowPassHz > 0) sample = lowPass.Process(sample);
    out[i] *= sample * params.gain;
  }
  return out;
}

Signal RenderNoise(const NoiseParams& params) {
  Signal out = Envelope(params.envelope, params.hold).Levels();
  NoiseSource noise(params.seed);
  TwoPole lowPass(OnePoleFilter::Mode::LowPass, params.lowPassHz > 0 ? params.lowPassHz : 20000.0);
  TwoPole highPass(OnePoleFilter::Mode::HighPass, params.highPassHz > 0 ? params.highPassHz : 1.0);
  const bool sweeping = params.lowPassHz > 0 && params.endLowPassHz > 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (sweeping && i % 32 == 0) {  // a cutoff step every 0.7 ms is inaudible
      const double t = std::min(SamplesToSeconds(i) / std::max(params.hold, 1e-3), 1.0);
      lowPass.SetCutoff(params.lowPassHz * std::pow(params.endLowPassHz / params.lowPassHz, t));
    }
    float sample = noise.Next();
    if (params.lowPassHz > 0) sample = lowPass.Process(sample);
    if (params.highPassHz > 0) sample = highPass.Process(sample);
    out[i] *= sample * params.gain;
  }
  return out;
}

}  // namespace gb::sfx
