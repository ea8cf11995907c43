#pragma once
// Whole-file writes that a crash or power cut cannot leave half done: readers see either the old
// bytes or the new ones.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes a temporary file beside `file`, flushes it to disk, renames it over `file` and flushes the
// directory. On failure writes an error line, returns false and leaves the old file as it was.
bool WriteFileAtomic(const std::filesystem::path& file, std::span<const std::byte> bytes);
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// The same without flushing to disk, for files that can be made again (caches): readers still see
// the old bytes or the new ones while the machine runs, but a power cut may leave an empty or cut
// file, which such a reader must take as missing. Each flush costs milliseconds, and a first start
// writes dozens of cache entries.
bool WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes);

// Removes what writes cut short (a kill between writing the temporary file and renaming it) left
// in `dir`: "<file>.tmp.XXXXXX". Only for a folder this process holds (see InstanceLock), as
// another copy's write in progress looks the same. The names removed.
std::vector<std::string> RemoveLeftoverTemporaries(const std::filesystem::path& dir);

// nullopt when the file does not exist (silently), cannot be read or is larger than `maxBytes`
// (with an error line).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file,
                                         std::size_t maxBytes = std::size_t{64} << 20);

}  // namespace engine
