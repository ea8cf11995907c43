/*
 * Finds, reads and decodes generated sound files and measures their samples for the tests.
 * LoadGenerated builds the path from the catalogue entry, reads the whole file into memory and
 * picks the decoder by extension. The measuring functions keep no state and work on plain 16-bit
 * samples, taken as one channel.
 */
#include "GeneratedSounds.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "tools/sfx/lib/catalogue/OggVorbisFile.h"
#include "tools/sfx/lib/catalogue/SoundLibraryWriter.h"

namespace gb::sfx::test {

std::filesystem::path GeneratedRoot() {
  return std::filesystem::path(GB_BINARY_DIR) / "assets";
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  // Opening at the end makes tellg() return the file size; the seek back to 0 is then needed
  // before reading. A file that cannot be opened yields an empty vector.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

std::optional<PcmClip> LoadGenerated(const SoundEntry& entry) {
  const auto path = SoundFilePath(GeneratedRoot(), entry);
  const auto bytes = ReadBytes(path);
  if (path.extension() == ".ogg") return DecodeOggVorbis(bytes, nullptr);
  return DecodeWav(bytes, nullptr);
}

double Rms(const std::vector<std::int16_t>& samples, std::size_t begin, std::size_t end) {
  // An `end` past the data is cut back, and an empty range gives 0 instead of dividing by zero.
  end = std::min(end, samples.size());
  if (begin >= end) return 0.0;
  double sum = 0.0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(end - begin));
}

int TypicalLargeStep(const std::vector<std::int16_t>& samples) {
  std::vector<int> steps;
  for (std::size_t i = 1; i < samples.size(); ++i)
    steps.push_back(std::abs(samples[i] - samples[i - 1]));
  if (steps.empty()) return 0;
  // With 200 steps this is index 198. Rounding down keeps the index below the size, so `at` can be
  // dereferenced even for a single step.
  const auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
  std::nth_element(steps.begin(), at, steps.end());
  return *at;
}

double DominantHz(const std::vector<std::int16_t>& samples, std::size_t fromSample) {
  constexpr std::size_t kWindow = 2048;
  // The window shrinks near the end of the clip and is empty when `fromSample` lies beyond it,
  // without the subtraction wrapping.
  const std::size_t count =
      std::min(kWindow, samples.size() - std::min(samples.size(), fromSample));
  double bestHz = 0.0;
  // Below any real power, so the first frequency is taken at once: silence or an empty window
  // returns 150 Hz. Equal powers keep the lower frequency.
  double bestPower = -1.0;
  // Goertzel on a quarter-semitone grid, Hann-windowed.
  for (double hz = 150.0; hz < 4000.0; hz *= std::pow(2.0, 1.0 / 48.0)) {
    // The rate is fixed here, so samples at another rate would give a wrongly scaled pitch.
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hz / 44100.0);
    double s1 = 0.0;
    double s2 = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) /
                                               static_cast<double>(count));
      const double s0 = hann * samples[fromSample + i] + coefficient * s1 - s2;
      s2 = s1;
      s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    if (power > bestPower) {
      bestPower = power;
      bestHz = hz;
    }
  }
  return bestHz;
}

}  // namespace gb::sfx::test
