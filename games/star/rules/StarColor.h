#pragma once
// The five star colours and the three props. The colour number is also the index of the star's
// picture and of its pop effect, and it is what the saved game stores.
#include <array>
#include <cstdint>

namespace gb {

enum class StarColor : std::int32_t { Red = 0, Yellow = 1, Blue = 2, Green = 3, Purple = 4 };

inline constexpr int kStarColorCount = 5;

enum class StarPropType : std::int32_t { HammerProp = 0, FreshProp = 1, MagicProp = 2 };

inline constexpr std::array<StarColor, kStarColorCount> kAllStarColors = {
    StarColor::Red, StarColor::Yellow, StarColor::Blue, StarColor::Green, StarColor::Purple};

constexpr int ColorIndex(StarColor c) {
  return static_cast<int>(c);
}

}  // namespace gb
