/*
 * Reads a stored string as an int, giving 0 silently for empty text and 0 with a log entry for bad
 * text.
 */
#include "games/block/rules/BlockStore.h"

#include <charconv>

#include "engine/base/Log.h"

namespace gb::block {

int ReadStoredInt(const BlockStore& store, std::string_view key) {
  std::string text = store.GetString(key);
  if (text.empty()) return 0;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text such as "12a" parses as 12 but stops short of the end, so it is rejected whole.
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::LogError("stored value of " + std::string(key) + " is not a number: \"" + text + "\"");
    return 0;
  }
  return value;
}

}  // namespace gb::block
