/*
 * Checks the sound files on disk against the catalogue that describes them. Each test walks
 * catalogue entries, or looks a few up by name, loads the file through test::LoadGenerated and
 * measures the decoded samples: format, length, loudness, silent edges, loop seam and pitch order.
 * Two tests also render an entry afresh, one to compare samples with the decoded music, the other
 * to compare whole files byte for byte. The files must therefore exist and match the current
 * recipes before these tests run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "GeneratedSounds.h"
#include "tools/sfx/lib/catalogue/SoundCatalogue.h"
#include "tools/sfx/lib/catalogue/SoundLibraryWriter.h"

namespace gb::sfx {
namespace {

constexpr int kSampleRateHz = 44100;
constexpr int kNearSilence = 328;  // 1 % of full scale

// Widens each sample to int before taking its absolute value, so -32768 counts as 32768, which a
// 16-bit result could not hold. An empty clip peaks at 0.
int PeakOf(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(GeneratedSounds, AreMonoPcmOfSensibleLengthThatNeitherClipNorFallSilent) {
  for (const SoundEntry& entry : SoundCatalogue()) {
    SCOPED_TRACE(entry.name);
    const auto clip = test::LoadGenerated(entry);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->sampleRate, kSampleRateHz);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->bitsPerSample, 16);
    // Samples divided by rate give the length because the clip is expected to be mono; 441000
    // samples are 10 s, just too short for music.
    const double seconds = static_cast<double>(clip->samples.size()) / kSampleRateHz;
    if (entry.kind == SoundKind::Music) {
      EXPECT_GT(seconds, 10.0);
      EXPECT_LE(seconds, 30.0);
    } else {
      EXPECT_LT(seconds, 2.0);
    }
    EXPECT_LT(PeakOf(clip->samples), 32000) << "clipped or at the edge of clipping";
    EXPECT_GT(test::Rms(clip->samples, 0, clip->samples.size()), 500.0) << "nearly silent";
  }
}

TEST(GeneratedSounds, EffectsStartAndEndInSilence) {
  for (const SoundEntry& entry : SoundCatalogue()) {
    if (entry.kind != SoundKind::Effect) continue;
    SCOPED_TRACE(entry.name);
    const auto clip = test::LoadGenerated(entry);
    ASSERT_TRUE(clip.has_value());
    // front() and back() on an empty vector are undefined, so an empty clip has to stop the test
    // here.
    ASSERT_FALSE(clip->samples.empty());
    EXPECT_LE(std::abs(clip->samples.front()), kNearSilence);
    EXPECT_LE(std::abs(clip->samples.back()), kNearSilence);
  }
}

TEST(GeneratedSounds, MusicLoopsWithoutAJumpOrAGap) {
  const std::size_t window = kSampleRateHz / 20;  // 50 ms
  for (const SoundEntry& entry : SoundCatalogue()) {
    if (entry.kind != SoundKind::Music) continue;
    SCOPED_TRACE(entry.name);
    const auto clip = test::LoadGenerated(entry);
    ASSERT_TRUE(clip.has_value());
    const auto& s = clip->samples;
    // Keeps the head and tail windows from overlapping. It also guards errorRms below: more than
    // 4410 samples means that s.size() - 4096 cannot wrap around as an unsigned value.
    ASSERT_GT(s.size(), window * 2);
    const int loopJump = std::abs(s.front() - s.back());
    EXPECT_LE(loopJump, test::TypicalLargeStep(s));
    // What the player hears is the decoded file, as long as what was rendered, and its coding
    // error right at the loop point no larger than in the music around it: a click there, or a
    // fade in or out that the encoder added, would be.
    const Signal rendered = entry.recipe();
    ASSERT_EQ(rendered.size(), s.size()) << "a gap or a cut at the loop point";
    // RMS of the coding error over `reach` samples on either side of the loop point. The index
    // wraps by modulo: with 100 samples and a reach of 2 it visits 98, 99, 0 and 1.
    auto errorRms = [&](std::size_t reach) {
      double sum = 0;
      for (std::size_t k = s.size() - reach; k < s.size() + reach; ++k) {
        const std::size_t i = k % s.size();
        // The rendered signal is in floating point with full scale at 1, so it is brought to
        // 16-bit units before subtracting.
        const double error = s[i] - rendered[i] * 32767.0;
        sum += error * error;
      }
      return std::sqrt(sum / static_cast<double>(2 * reach));
    };
    // Compares the 128 samples around the seam with the 8192 around it, so the limit adapts to how
    // coarsely this piece was coded.
    EXPECT_LE(errorRms(64), 2.0 * errorRms(4096));
    const double head = test::Rms(s, 0, window);
    const double tail = test::Rms(s, s.size() - window, s.size());
    EXPECT_GT(tail, kNearSilence) << "the loop fades out before it restarts";
    // The louder end may be less than four times the quieter one, whichever it is; a silent head
    // makes the ratio infinite and fails.
    EXPECT_LT(std::max(head, tail) / std::min(head, tail), 4.0);
  }
}

TEST(GeneratedSounds, NoTwoEffectsAreTheSameSound) {
  // Keyed by the complete sample data, so a second clip with identical samples fails to insert and
  // the entry already there names its twin. Music goes through the same map.
  std::map<std::vector<std::int16_t>, std::string> seen;
  for (const SoundEntry& entry : SoundCatalogue()) {
    const auto clip = test::LoadGenerated(entry);
    ASSERT_TRUE(clip.has_value()) << entry.name;
    const auto [it, fresh] = seen.emplace(clip->samples, entry.name);
    EXPECT_TRUE(fresh) << entry.name << " sounds exactly like " << it->second;
  }
}

// Series the games step through: each sound must sit clearly above the one before (more than a
// semitone, where the scales move by two or three).
TEST(GeneratedSounds, NumberedSeriesRiseInPitch) {
  const std::vector<std::vector<std::string>> series = {
      {"comboo0", "comboo1", "comboo2", "comboo3", "comboo4"},
      {"1_1", "1_2", "1_3", "1_4", "1_5", "1_6", "1_7", "1_8", "1_9", "1_10", "1_11"},
      {"2_1", "2_2", "2_3", "2_4", "2_5", "2_6", "2_7", "2_8", "2_9", "2_10", "2_11"},
  };
  for (const auto& names : series) {
    // Starting from 0 lets the first sound of a series pass with any positive pitch. After it, a
    // sound at 440 Hz needs a successor above 475.2 Hz.
    double previousHz = 0.0;
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      const SoundEntry* entry = FindSound(name);
      ASSERT_NE(entry, nullptr);
      const auto clip = test::LoadGenerated(*entry);
      ASSERT_TRUE(clip.has_value());
      // Measures from sample 441, 10 ms in, so the very onset of the sound does not count.
      const double hz = test::DominantHz(clip->samples, kSampleRateHz / 100);
      EXPECT_GT(hz, previousHz * 1.08) << hz << " Hz after " << previousHz << " Hz";
      previousHz = hz;
    }
  }
}

TEST(GeneratedSounds, RenderingAgainGivesTheSameBytes) {
  for (const char* name : {"put_on", "applause", "tetrisBg"}) {
    SCOPED_TRACE(name);
    const SoundEntry* entry = FindSound(name);
    ASSERT_NE(entry, nullptr);
    // Compares encoded files, not samples, so the recipe and the encoder must both be
    // deterministic. A file that cannot be opened reads as no bytes and shows up as a difference.
    EXPECT_EQ(RenderSoundFile(*entry),
              test::ReadBytes(SoundFilePath(test::GeneratedRoot(), *entry)));
  }
}

}  // namespace
}  // namespace gb::sfx
