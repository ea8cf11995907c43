#pragma once
// 16-bit PCM WAV, the format the audio backend loads without any codec (the effects). Decoding is strict about
// the header and tolerant of extra chunks, so a damaged file is reported instead of misread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/sfx/lib/kit/Signal.h"

namespace gb::sfx {

struct PcmClip {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;  // interleaved when there is more than one channel
};

// Mono, kSampleRate, 16 bits; samples are rounded and held inside [-32767, 32767].
std::vector<std::uint8_t> EncodeWav(const Signal& mono);

// Nothing (and a reason in `error`) unless the bytes hold a PCM WAV with 16-bit samples.
std::optional<PcmClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace gb::sfx
