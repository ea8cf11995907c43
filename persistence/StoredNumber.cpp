/*
 * Turns stored text into an int in three steps, empty test, parse and clamp, and gives a usable
 * number in every case.
 */
#include "persistence/StoredNumber.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/LogDebug.h"
#include "persistence/DecimalText.h"

namespace gb {

int StoredInt(std::string_view key, std::string_view text) {
  if (text.empty()) return 0;
  std::optional<std::int64_t> value = ParseDecimal(text);
  if (!value) {
    LogDebug::LogError("key \"" + std::string(key) + "\" holds \"" + std::string(text) +
                       "\", which is not a number; reading it as 0");
    return 0;
  }
  std::int32_t clamped = ClampToInt32(*value);
  // A difference means the clamp changed the value: 3000000000 becomes 2147483647 and is logged.
  if (clamped != *value) {
    LogDebug::LogError("key \"" + std::string(key) + "\" holds " + std::string(text) +
                       ", beyond the 32-bit range; reading it as " + std::to_string(clamped));
  }
  return clamped;
}

}  // namespace gb
