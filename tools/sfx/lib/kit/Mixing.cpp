/*
 * Mixes, measures and reshapes whole sample buffers, in place except for the level readings and
 * the loop wrap. The normalisers measure first and then scale by target over measured level, so a
 * silent buffer is left as it is.
 */
#include "tools/sfx/lib/kit/Mixing.h"

#include <algorithm>
#include <cmath>

namespace gb::sfx {

void MixInto(Signal& dst, const Signal& src, std::size_t offset, float gain) {
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void MixAt(Signal& dst, const Signal& src, double seconds, float gain) {
  MixInto(dst, src, SecondsToSamples(seconds), gain);
}

float PeakOf(const Signal& signal) {
  float peak = 0.0f;
  for (float s : signal) peak = std::max(peak, std::fabs(s));
  return peak;
}

// Measures the half-open range from `begin` to `end`, cut to the buffer; an empty range gives 0.
float RmsOf(const Signal& signal, std::size_t begin, std::size_t end) {
  end = std::min(end, signal.size());
  if (begin >= end) return 0.0f;
  double sum = 0.0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(signal[i]) * signal[i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin)));
}

void Scale(Signal& signal, float gain) {
  for (float& s : signal) s *= gain;
}

void NormalisePeak(Signal& signal, float peak) {
  const float current = PeakOf(signal);
  if (current > 0.0f) Scale(signal, peak / current);
}

void NormaliseRms(Signal& signal, float rms) {
  const float current = RmsOf(signal, 0, signal.size());
  if (current > 0.0f) Scale(signal, rms / current);
}

// Expects a knee below 1, since `room` is a divisor. The curve meets the straight part with the
// same slope: with a knee of 0.8, an input of 1.2 becomes 0.8 + 0.2 * tanh(2), about 0.993.
void SoftLimit(Signal& signal, float knee) {
  const float room = 1.0f - knee;
  for (float& s : signal) {
    const float magnitude = std::fabs(s);
    if (magnitude <= knee) continue;
    const float bent = knee + room * std::tanh((magnitude - knee) / room);
    s = std::copysign(bent, s);
  }
}

void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds) {
  const std::size_t n = signal.size();
  const std::size_t in = std::min(n, SecondsToSamples(fadeInSeconds));
  const std::size_t out = std::min(n, SecondsToSamples(fadeOutSeconds));
  for (std::size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i) {
    signal[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
  }
}

Signal WrapIntoLoop(const Signal& rendered, std::size_t loopLength) {
  Signal loop(loopLength, 0.0f);
  // Without this return a zero step would keep the loop below from ending.
  if (loopLength == 0) return loop;
  // With a loop of 4 and 10 rendered samples, output 0 is the sum of samples 0, 4 and 8.
  for (std::size_t start = 0; start < rendered.size(); start += loopLength) {
    const std::size_t count = std::min(loopLength, rendered.size() - start);
    for (std::size_t i = 0; i < count; ++i) loop[i] += rendered[start + i];
  }
  return loop;
}

}  // namespace gb::sfx
