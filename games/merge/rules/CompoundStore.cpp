/*
 * Reads a stored text value as an int, returning 0 when it is empty or malformed and logging only
 * the malformed case.
 */
#include "games/merge/rules/CompoundStore.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/base/Log.h"

namespace gb {

int ReadStoredInt(const CompoundStore& store, std::string_view key) {
  const std::string text = store.GetString(key);
  if (text.empty()) return 0;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed, so "12a" is refused by ptr != end. Parsing in 64 bits leaves
  // the int range to check here.
  if (ec != std::errc() || ptr != end || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max()) {
    engine::LogError("stored value of " + std::string(key) + " is not a number: \"" + text +
                     "\"; read as 0");
    return 0;
  }
  return static_cast<int>(value);
}

}  // namespace gb
