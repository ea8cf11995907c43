/*
 * Exercises the WAV encoder and decoder on signals of a few samples held in memory: a round trip,
 * a file with an extra chunk, and files damaged in one place each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sfx/lib/catalogue/WavFile.h"

namespace gb::sfx {
namespace {

TEST(WavFile, RoundTripsRoundedAndLimitedSamples) {
  const Signal signal = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f};
  std::string error;
  const auto clip = DecodeWav(EncodeWav(signal), &error);
  ASSERT_TRUE(clip.has_value()) << error;
  EXPECT_EQ(clip->sampleRate, 44100);
  EXPECT_EQ(clip->channels, 1);
  // Full scale is 32767 on both sides: 0.5 becomes 16383.5 and rounds to 16384, while 1.7 and -3.0
  // are limited to 32767 and -32767, so -32768 does not occur.
  EXPECT_EQ(clip->samples,
            (std::vector<std::int16_t>{0, 16384, -16384, 32767, -32767, 32767, -32767}));
}

TEST(WavFile, SkipsUnknownChunksBeforeTheSamples) {
  std::vector<std::uint8_t> bytes = EncodeWav({0.25f});
  // A padded odd-sized chunk between "fmt " and "data", as other writers produce.
  const std::vector<std::uint8_t> extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Byte 36 follows the 12-byte RIFF header and the 24-byte "fmt " chunk. The inserted chunk
  // states size 3 but occupies 4 data bytes, so a decoder that ignored the padding would miss
  // "data".
  bytes.insert(bytes.begin() + 36, extra.begin(), extra.end());
  const auto clip = DecodeWav(bytes, nullptr);
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->samples, std::vector<std::int16_t>{8192});
}

TEST(WavFile, RejectsDamagedFilesWithAReason) {
  const std::vector<std::uint8_t> good = EncodeWav({0.1f, 0.2f, 0.3f});
  // Each case changes one byte in a fresh copy. In this header offset 20 holds the format tag and
  // offset 34 the bits per sample.
  auto with = [&](std::size_t at, std::uint8_t value) {
    auto bytes = good;
    bytes[at] = value;
    return bytes;
  };
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not RIFF", with(0, 'X')},
      {"compressed", with(20, 3)},
      {"8-bit", with(34, 8)},
      {"truncated samples", std::vector<std::uint8_t>(good.begin(), good.end() - 2)},
      {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 36)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(DecodeWav(c.bytes, &error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace gb::sfx
