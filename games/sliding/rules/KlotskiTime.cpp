/*
 * Turns seconds into clock text, and best times into stored text and back. Display drops
 * fractions, while the stored form keeps them so that close times still compare correctly.
 */
#include "games/sliding/rules/KlotskiTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/base/FloatText.h"
#include "engine/base/Log.h"

namespace gb {
namespace {

std::string TwoDigits(std::int64_t v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

std::string GetTimeTxt(double Time, bool isPost) {
  // Beyond a century of play the text would stop meaning anything; the clock is capped there.
  constexpr double kMax = 100.0 * 365 * 24 * 3600;
  // Bounded before the cast, because converting NaN or an out-of-range double to an integer is
  // undefined.
  const double clamped = std::isfinite(Time) ? std::clamp(Time, 0.0, kMax) : 0.0;
  const auto t = static_cast<std::int64_t>(clamped);
  const std::int64_t h = t / 3600;
  // For 3725 seconds h is 1, the minutes are 125 / 60 = 2 and the seconds 5, giving "01:02:05".
  const std::string mmss = TwoDigits(t % 3600 / 60) + ":" + TwoDigits(t % 60);
  if (h == 0) return isPost ? "00:" + mmss : mmss;
  return (t <= 35999 ? TwoDigits(h) : std::to_string(h)) + ":" + mmss;
}

double ParseBestTime(std::string_view key, std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // An absent time is normal, so it returns before the error log.
  if (s.empty()) return 0;
  const std::optional<double> parsed = engine::ParseDouble(s);
  const double value = parsed.value_or(0);
  if (!parsed || !std::isfinite(value) || value < 0) {
    engine::LogError("Klotski: the best time under " + std::string(key) + " is not a time (\"" +
                     std::string(text) + "\"); it counts as none");
    return 0;
  }
  return value;
}

std::string FormatBestTime(double seconds) {
  return engine::FormatShortest(seconds);
}

}  // namespace gb
