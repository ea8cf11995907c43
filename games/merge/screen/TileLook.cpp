/*
 * Turns a tile's value into its looks through functions that keep no state. BackgroundIndex is the
 * common key: the sprite path and the face colour both come from it, and the ink colour is then
 * picked by contrast against that face. The font size depends on the digit count alone.
 */
#include "games/merge/screen/TileLook.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace gb {
namespace {

constexpr engine::Color kDarkInk{42, 46, 82, 255};
constexpr engine::Color kWhite{255, 255, 255, 255};

// Light and dark faces alternate and the hue turns at every step, so 2 and 4, or 8 and 16, never
// look alike.
constexpr engine::Color kFaces[TileLook::BackgroundCount] = {
    {0xEE, 0xF0, 0xFF, 255},  // 2
    {0xFF, 0xCF, 0x4A, 255},  // 4
    {0xFF, 0x8A, 0x3D, 255},  // 8
    {0xE8, 0x47, 0x5A, 255},  // 16
    {0xD4, 0xF0, 0x6B, 255},  // 32
    {0xB0, 0x38, 0x6E, 255},  // 64
    {0x8C, 0x6C, 0xFF, 255},  // 128
    {0x4F, 0xD1, 0xC5, 255},  // 256
    {0x2B, 0x6F, 0xD6, 255},  // 512
    {0x6B, 0xD6, 0x6B, 255},  // 1024
    {0xA8, 0x32, 0x5E, 255},  // 2048
    {0xF5, 0xB8, 0x2E, 255},  // 4096
    {0x5B, 0x4B, 0xD1, 255},  // 8192
    {0x35, 0xA8, 0xF0, 255},  // 16384
    {0xD8, 0x1B, 0x60, 255},  // 32768 and up
};

// Undoes the sRGB curve, because the luminance weights apply to linear light and not to stored
// channel values.
double Linear(std::uint8_t c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(engine::Color c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// The ratio runs from 1 for equal luminance to 21 for black against white (1.05 / 0.05), whichever
// colour comes first.
double Contrast(engine::Color a, engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int DigitCount(int num) {
  int digits = 1;
  for (int v = num; v >= 10; v /= 10) ++digits;
  return digits;
}

}  // namespace

int TileLook::BackgroundIndex(int num) {
  if (num < 2) return 1;
  // bit_width takes an unsigned type, hence the cast; values below 2 have already left. 1024 has
  // width 11 and gives 10, while 65536 gives 16 and is capped at 15 below.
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

engine::Color TileLook::FaceColor(int num) {
  // BackgroundIndex is 1 to 15 and the table starts at 0, so the result stays within kFaces.
  return kFaces[BackgroundIndex(num) - 1];
}

engine::Color TileLook::TextColor(int num) {
  const engine::Color face = FaceColor(num);
  return Contrast(face, kDarkInk) >= Contrast(face, kWhite) ? kDarkInk : kWhite;
}

}  // namespace gb
