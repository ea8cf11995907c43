#pragma once
// Ogg Vorbis through Debian's libvorbis: music ships in it, at a tenth of the size of PCM. The
// decoder gives back exactly the samples that went in (the stream's last granule position trims
// the final block), so a loop stays as long as it was written.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/sfx/lib/catalogue/WavFile.h"
#include "tools/sfx/lib/kit/Signal.h"

namespace gb::sfx {

// libvorbis's quality scale runs from -1 to 10; 4 leaves nothing audible in our music.
inline constexpr float kMusicQuality = 4.0f;

// Mono, kSampleRate. The same signal always gives the same bytes.
std::vector<std::uint8_t> EncodeOggVorbis(const Signal& mono, float quality = kMusicQuality);

// 16-bit samples of an Ogg Vorbis stream; nothing (and a reason in `error`) when it is not one.
std::optional<PcmClip> DecodeOggVorbis(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace gb::sfx
