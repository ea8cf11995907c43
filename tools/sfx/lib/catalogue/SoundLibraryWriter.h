#pragma once
// Renders the catalogue into a resource tree: <root>/BuildOut/<Module>/Sounds/<name>.ogg for music
// and <name>.wav for effects, and the listing <root>/BuildOut/Common/Data/sounds.json (name,
// module, kind, file inside BuildOut, seconds).
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "tools/sfx/lib/catalogue/SoundCatalogue.h"

namespace gb::sfx {

// "<Module>/Sounds/<name>.ogg" (music) or ".wav" (effects), inside BuildOut.
std::filesystem::path SoundFileInStore(const SoundEntry& entry);
std::filesystem::path SoundFilePath(const std::filesystem::path& root, const SoundEntry& entry);
std::filesystem::path SoundListingPath(const std::filesystem::path& root);

// The bytes of the sound's file, exactly as written.
std::vector<std::uint8_t> RenderSoundFile(const SoundEntry& entry);

class SoundLibraryWriter {
 public:
  explicit SoundLibraryWriter(std::filesystem::path root) : root_(std::move(root)) {}

  // Writes every entry (rendered on several threads; the bytes do not depend on how many).
  // Failures are reported on `log` and make the result false, but the other sounds are written.
  bool WriteAll(std::span<const SoundEntry> entries, std::ostream& log) const;

 private:
  struct Rendered {
    Signal signal;
    std::string error;  // empty when the recipe worked
  };

  static std::vector<Rendered> RenderAll(std::span<const SoundEntry> entries);
  bool WriteListing(const std::string& json, std::ostream& log) const;

  std::filesystem::path root_;
};

}  // namespace gb::sfx
