/*
 * Rotates by renaming, keeping one older generation, and reports a failed rename as no rotation.
 */
#include "engine/base/RotatingFile.h"

#include <system_error>

namespace engine {

std::filesystem::path OlderGeneration(const std::filesystem::path& file) {
  std::filesystem::path older = file;
  older += ".1";
  return older;
}

// With a cap of 100 and 90 bytes present, 10 more fit exactly and the file stays; 11 more move it
// aside.
bool RotateBeforeAppend(const std::filesystem::path& file, std::uintmax_t currentBytes,
                        std::uintmax_t incoming, std::uintmax_t capBytes) {
  // An empty file takes any line, however long: the cap never refuses to write.
  if (currentBytes == 0 || currentBytes + incoming <= capBytes) return false;
  std::error_code ec;
  std::filesystem::rename(file, OlderGeneration(file), ec);
  return !ec;
}

bool MakeRoomToAppend(const std::filesystem::path& file, std::uintmax_t incoming,
                      std::uintmax_t capBytes) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // A file whose size cannot be read, such as a missing one, is not moved.
  return !ec && RotateBeforeAppend(file, size, incoming, capBytes);
}

}  // namespace engine
