#pragma once
// Files that are only ever appended to (the logs) are kept under a size: when the next lines would
// take one past its cap it becomes "<name>.1", replacing the older one, and a new file starts. At
// most twice the cap is kept, and the latest lines are never the ones dropped.
#include <cstdint>
#include <filesystem>

namespace engine {

inline constexpr std::uintmax_t kLogFileCapBytes = 1024 * 1024;

std::filesystem::path OlderGeneration(const std::filesystem::path& file);

// Moves `file`, now `currentBytes` long, aside when `incoming` more bytes would take it past
// `capBytes`. True when it did.
bool RotateBeforeAppend(const std::filesystem::path& file, std::uintmax_t currentBytes,
                        std::uintmax_t incoming, std::uintmax_t capBytes = kLogFileCapBytes);

// The same, reading the file's present size.
bool MakeRoomToAppend(const std::filesystem::path& file, std::uintmax_t incoming,
                      std::uintmax_t capBytes = kLogFileCapBytes);

}  // namespace engine
