#include "games/merge/screen/TileLook.h"

#include <algorithm>
#include <bit>

namespace gb {
namespace {

constexpr engine::Color kDarkInk{42, 46, 82, 255};
constexpr engine::Color kWarmInk{58, 42, 0, 255};
constexpr engine::Color kWhite{255, 255, 255, 255};

int DigitCount(int num) {
  int digits = 1;
  for (int v = num; v >= 10; v /= 10) ++digits;
  return digits;
}

}  // namespace

int TileLook::BackgroundIndex(int num) {
  if (num < 2) return 1;
  const int log2 = std::bit_width(static_cast<unsigned>(num)) - 1;
  return std::min(log2, BackgroundCount);
}

std::string TileLook::BackgroundSprite(int num) {
  return "BuildOut/Compound/Sprites/Tile/" + std::to_string(BackgroundIndex(num));
}

float TileLook::FontSize(int num) {
  switch (DigitCount(num)) {
    case 1:
    case 2:
      return 72;
    case 3:
      return 62;
    case 4:
      return 50;
    case 5:
      return 42;
    default:
      return 34;
  }
}

engine::Color TileLook::TextColor(int num) {
  const int index = BackgroundIndex(num);
  if (index <= 2) return kDarkInk;                // the pale first tiles
  if (index == 7 || index == 8) return kWarmInk;  // the yellow ones
  return kWhite;
}

}  // namespace gb
