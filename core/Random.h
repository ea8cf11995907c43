#pragma once
// Random draws for rules and screens. One process-wide generator, seeded by --seed for reproducible
// runs; rules take an Rng& so tests can give them their own.
#include <cmath>
#include <cstdint>
#include <random>

namespace gb {

class Rng {
 public:
  explicit Rng(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Int(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
  }
  // Uniform real in [min, max], both ends included.
  double Real(double min, double max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<double>(min, std::nextafter(max, max + 1.0))(engine_);
  }
  std::mt19937_64& Engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

inline Rng& MainRng() {
  static Rng rng;
  return rng;
}

}  // namespace gb
