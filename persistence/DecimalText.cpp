/*
 * Turns stored text into a 64-bit number and narrows such numbers to 32 bits, without throwing or
 * wrapping. ParseDecimal strips blanks and the sign, reads the digits as an unsigned magnitude,
 * then applies the sign.
 */
#include "persistence/DecimalText.h"

#include <charconv>
#include <limits>

namespace gb {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::int64_t> ParseDecimal(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Without this test empty text or a lone "-" would pass the end check below and read as 0.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Rejects "12x". For too many digits the end still lies past the last digit, so such numbers
  // reach the saturation below.
  if (end != text.data() + text.size()) return std::nullopt;
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // The negative side reaches one further than the positive, hence the extra 1.
  if (ec == std::errc::result_out_of_range || magnitude > kMax + (negative ? 1u : 0u)) {
    return negative ? std::numeric_limits<std::int64_t>::min()
                    : std::numeric_limits<std::int64_t>::max();
  }
  if (negative) {
    // The magnitude of the minimum has no positive int64 counterpart, so it is returned directly
    // instead of negated.
    return magnitude == kMax + 1u ? std::numeric_limits<std::int64_t>::min()
                                  : -static_cast<std::int64_t>(magnitude);
  }
  return static_cast<std::int64_t>(magnitude);
}

std::int32_t ClampToInt32(std::int64_t value) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value < kLow ? kLow : value > kHigh ? kHigh : value);
}

}  // namespace gb
