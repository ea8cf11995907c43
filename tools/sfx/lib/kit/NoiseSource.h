#pragma once
// A tiny xorshift generator: every noisy sound takes its own fixed seed, so the files come out
// byte for byte the same on every build and machine (std:: distributions are not portable).
#include <cstdint>

namespace gb::sfx {

class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

  std::uint32_t NextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(NextBits() >> 8) / 16777216.0; }
  double Uniform(double low, double high) { return low + (high - low) * Unit(); }
  // White noise sample in [-1, 1).
  float Next() { return static_cast<float>(Uniform(-1.0, 1.0)); }
  int Below(int count) { return static_cast<int>(Unit() * count); }

 private:
  std::uint32_t state_;
};

}  // namespace gb::sfx
