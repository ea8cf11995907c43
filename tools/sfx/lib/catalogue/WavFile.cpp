/*
 * Converts between a mono float signal and the bytes of a 16-bit PCM WAV file. EncodeWav writes a
 * fixed 44-byte header and then the samples, while DecodeWav walks the chunks one by one, so it
 * also takes files with extra chunks or several channels. Header numbers are assembled byte by
 * byte in little-endian order; decoded samples are copied as a block and swapped only on
 * big-endian machines.
 */
#include "tools/sfx/lib/catalogue/WavFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

namespace gb::sfx {
namespace {

constexpr int kBitsPerSample = 16;

// Lowest byte first: 0x12345678 goes out as 78 56 34 12.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Byte by byte: GCC 12 at -O3 sees a range insert into the reserved vector as an overflow.
void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

std::int16_t ToPcm(float sample) {
  const float scaled = std::round(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
  return static_cast<std::int16_t>(scaled);
}

// The caller must make sure that four bytes exist at `at`. The casts come before the shifts
// because a byte would otherwise be shifted as a signed int.
std::uint32_t GetU32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t GetU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Does no bounds check, so the caller must know that the tag's length fits in the bytes left.
bool TagAt(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
  return std::equal(tag.begin(), tag.end(), b.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char c, std::uint8_t byte) { return static_cast<std::uint8_t>(c) == byte; });
}

// `error` may be null when the caller does not want the reason.
std::optional<PcmClip> Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Signal& mono) {
  const auto dataBytes = static_cast<std::uint32_t>(mono.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out the first 8 bytes of the file, hence 44 - 8 = 36. For 100 samples
  // there are 200 data bytes, this field is 236 and the file has 244 bytes.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, kSampleRate);
  // Bytes per second, then bytes per frame: one channel of two bytes.
  PutU32(out, kSampleRate * 2);
  PutU16(out, 2);
  PutU16(out, kBitsPerSample);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float s : mono) PutU16(out, static_cast<std::uint16_t>(ToPcm(s)));
  return out;
}

std::optional<PcmClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string* error) {
  // The length test must come first, since TagAt reads up to byte 12.
  if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
    return Fail(error, "not a RIFF/WAVE file");
  }
  PcmClip clip;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = GetU32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Compared by subtraction because body + size could wrap where size_t has 32 bits; the loop
    // condition keeps body within the file.
    if (size > bytes.size() - body) return Fail(error, "chunk runs past the end of the file");
    if (TagAt(bytes, at, "fmt ")) {
      // The fields read below end at body + 16.
      if (size < 16) return Fail(error, "format chunk too short");
      if (GetU16(bytes, body) != 1) return Fail(error, "not integer PCM");
      clip.channels = GetU16(bytes, body + 2);
      clip.sampleRate = static_cast<int>(GetU32(bytes, body + 4));
      clip.bitsPerSample = GetU16(bytes, body + 14);
      if (clip.bitsPerSample != kBitsPerSample || clip.channels < 1) {
        return Fail(error, "only 16-bit samples are supported");
      }
      haveFormat = true;
    } else if (TagAt(bytes, at, "data")) {
      if (!haveFormat) return Fail(error, "sample data before the format chunk");
      // The division drops an odd last byte: 5 bytes give 2 samples. With several channels the
      // count covers all of them together.
      clip.samples.resize(size / 2);
      std::memcpy(clip.samples.data(), bytes.data() + body, clip.samples.size() * 2);
      if constexpr (std::endian::native == std::endian::big) {
        for (std::int16_t& sample : clip.samples) {
          const auto bits = static_cast<std::uint16_t>(sample);
          sample = static_cast<std::int16_t>((bits >> 8) | (bits << 8));
        }
      }
      return clip;
    }
    // A 5-byte chunk is followed by one pad byte, so 6 are skipped. If this passes the end, the
    // loop condition stops the walk.
    at = body + size + (size & 1u);  // chunks are padded to an even length
  }
  return Fail(error, haveFormat ? "no sample data" : "no format chunk");
}

}  // namespace gb::sfx
