#pragma once
// Numbers kept in the store as decimal text. Hand-edited or damaged values must not crash a read.
#include <cstdint>
#include <optional>
#include <string_view>

namespace gb {

// An optional sign and digits, with surrounding spaces allowed; values beyond the 64-bit range
// saturate. nullopt when the text is not such a number.
std::optional<std::int64_t> ParseDecimal(std::string_view text);

// Saturates at the ends of the 32-bit range.
std::int32_t ClampToInt32(std::int64_t value);

}  // namespace gb
