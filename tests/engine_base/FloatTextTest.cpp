// The C library's reading and writing of numbers stands in for std::from_chars and std::to_chars
// where those are missing; both ways must give the same answers.
#include "engine/base/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(FloatText, TheCLibraryReadsAsFromChars) {
  for (const char* text :
       {"0",  "12.5", "-3",    ".5",  "5.",    "1e3", "2.5E-2", "",    " 1",  "+1",
        "1 ", "0x10", "1e400", "abc", "1.2.3", "-",   "1e",     "007", "inf", "nan"}) {
    const auto c = detail::ParseDoubleC(text);
    const auto standard = ParseDouble(text);
    ASSERT_EQ(c.has_value(), standard.has_value()) << '"' << text << '"';
    if (c && !std::isnan(*c)) {
      EXPECT_EQ(*c, *standard) << text;
    }
  }
}

TEST(FloatText, TheCLibraryWritesTheShortestTextAsToChars) {
  for (double value : {0.0, 1.0, 100.0, 12.5, 0.1, 1.0 / 3, 1e20, 1e21, 123456789.0, 1e-7, -2.75,
                       3599.999, 1e300}) {
    EXPECT_EQ(detail::FormatShortestC(value), FormatShortest(value)) << value;
    EXPECT_EQ(ParseDouble(detail::FormatShortestC(value)), value);
  }
}

}  // namespace
}  // namespace engine
