#pragma once
// Table sine with linear interpolation (error below 1e-6): std::sin per sample made generating the
// whole box slow, and the build regenerates it whenever the tool changes.
#include <array>
#include <cmath>
#include <cstddef>

namespace gb::sfx {

inline constexpr std::size_t kSineTableSize = 4096;

std::array<float, kSineTableSize + 1> BuildSineTable();

// Filled before main; nothing renders during static initialisation.
inline const std::array<float, kSineTableSize + 1> kSineTable = BuildSineTable();

// sin(2 pi * phase) for a phase in cycles (any value; only the fraction matters).
inline float SineOfPhase(double phase) {
  const double position = (phase - std::floor(phase)) * kSineTableSize;
  const auto index = static_cast<std::size_t>(position);
  const float fraction = static_cast<float>(position - static_cast<double>(index));
  return kSineTable[index] + fraction * (kSineTable[index + 1] - kSineTable[index]);
}

}  // namespace gb::sfx
