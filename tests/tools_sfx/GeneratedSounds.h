#pragma once
// Access to the sounds the build generated into <build>/assets, and a few measurements on them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "tools/sfx/lib/catalogue/SoundCatalogue.h"
#include "tools/sfx/lib/catalogue/WavFile.h"

namespace gb::sfx::test {

std::filesystem::path GeneratedRoot();
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
// Decoded from the file the build wrote (Ogg Vorbis for music, WAV for effects).
std::optional<PcmClip> LoadGenerated(const SoundEntry& entry);

double Rms(const std::vector<std::int16_t>& samples, std::size_t begin, std::size_t end);
// The 99th percentile of |s[i+1] - s[i]|: how far the waveform typically moves in one sample.
int TypicalLargeStep(const std::vector<std::int16_t>& samples);
// The strongest frequency between 150 Hz and 4 kHz in a window starting at `fromSample`.
double DominantHz(const std::vector<std::int16_t>& samples, std::size_t fromSample);

}  // namespace gb::sfx::test
