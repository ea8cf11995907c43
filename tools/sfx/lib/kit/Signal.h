#pragma once
// Every sound is built as mono float samples in [-1, 1]; only the file writer knows about 16 bits.
#include <cstddef>
#include <vector>

namespace gb::sfx {

inline constexpr int kSampleRate = 44100;

using Signal = std::vector<float>;

inline std::size_t SecondsToSamples(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

inline double SamplesToSeconds(std::size_t count) {
  return static_cast<double>(count) / kSampleRate;
}

}  // namespace gb::sfx
