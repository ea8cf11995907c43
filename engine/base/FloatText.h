#pragma once
// Decimal text <-> floating-point numbers, independent of the C locale: std::from_chars and
// std::to_chars where the standard library has them for floating point, the C library's strtod
// and snprintf where it does not (the web build's).
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

namespace detail {

// The C library's way, the same answers as std::from_chars and std::to_chars (tested on every
// platform, used where those are missing).
inline std::optional<double> ParseDoubleC(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const char first = text.front();
  // strtod also takes leading space, a '+' and hexadecimal; from_chars takes none of them.
  if (first == '+' || first == ' ' || first == '\t' || first == '\n' ||
      text.find_first_of("xX") != std::string_view::npos)
    return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
  return value;
}

// The fewest digits that read back as `value`, plain or with an exponent, whichever is shorter
// (plain on a tie), as std::to_chars writes them.
inline std::string FormatShortestC(double value) {
  char buf[400];
  auto shortest = [&](const char* format) {
    for (int digits = 0; digits <= 17; ++digits) {
      std::snprintf(buf, sizeof buf, format, digits, value);
      if (std::strtod(buf, nullptr) == value) return std::string(buf);
    }
    return std::string(buf);
  };
  const std::string scientific = shortest("%.*e");
  const std::string plain = shortest("%.*f");
  return plain.size() <= scientific.size() ? plain : scientific;
}

}  // namespace detail

// The whole of `text` as a number, or nothing: no leading space or '+', no hexadecimal.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
#if defined(__cpp_lib_to_chars)
  Number value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
#else
  const auto value = detail::ParseDoubleC(text);
  if (!value) return std::nullopt;
  return static_cast<Number>(*value);
#endif
}

inline std::optional<double> ParseDouble(std::string_view text) {
  return ParseNumber<double>(text);
}

inline std::optional<float> ParseFloat(std::string_view text) {
  return ParseNumber<float>(text);
}

// The shortest text that reads back as exactly `value`.
inline std::string FormatShortest(double value) {
#if defined(__cpp_lib_to_chars)
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
#else
  return detail::FormatShortestC(value);
#endif
}

}  // namespace engine
