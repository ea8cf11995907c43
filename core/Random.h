#pragma once
// Random draws for rules and screens. One process-wide generator, seeded by --seed for reproducible
// runs; rules take an Rng& so tests can give them their own.
//
// Every draw is computed here from the generator's raw 64-bit output (mt19937_64 is the same on
// every standard library); the standard distributions are not used because their algorithms differ
// between libraries, and a seed must replay the same game on any toolchain.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace gb {

class Rng {
 public:
  explicit Rng(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Int(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(minInclusive));
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(Below(span)));
  }
  // Uniform real in [min, max], both ends included (53 bits of the raw output).
  double Real(double min, double max) {
    if (max <= min) return min;
    const double unit = static_cast<double>(engine_() >> 11) / 9007199254740991.0;  // 2^53 - 1
    return min + (max - min) * unit;
  }
  // Uniform in [0, bound) by rejection, so no value is favoured; 0 when bound is 0.
  std::uint64_t Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x = engine_();
    while (x >= limit) x = engine_();
    return x % bound;
  }
  // Fisher-Yates from the back, with this generator's own draws.
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[static_cast<std::size_t>(Below(i))]);
    }
  }
  std::uint64_t Raw() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

inline Rng& MainRng() {
  static Rng rng;
  return rng;
}

}  // namespace gb
