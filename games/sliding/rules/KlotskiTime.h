#pragma once
// Time texts of the clock and the best times, and the stored best time's text form.
#include <string>
#include <string_view>

namespace gb {

// Whole seconds as mm:ss, or h:mm:ss from an hour on (hours with two digits below ten hours);
// with `isPost` an hour-less text gets a leading "00:". Negative or non-finite times read as 0.
std::string GetTimeTxt(double Time, bool isPost = false);

// Shown where a size has no best time yet.
inline constexpr std::string_view kNoBestTime = "--:--";

// A stored best time ("0" or absent: none yet). Text that is not a finite, non-negative number
// reads as 0 (no record), logged once per call.
double ParseBestTime(std::string_view key, std::string_view text);
// The shortest text that reads back as the same number.
std::string FormatBestTime(double seconds);

}  // namespace gb
