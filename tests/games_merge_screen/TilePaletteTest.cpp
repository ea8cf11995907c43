// The sliding merge's tile colours: neighbouring values clearly apart in hue and lightness, also as
// people with the common colour-vision deficiencies see them (protanopia, deuteranopia and
// tritanopia simulated with the Machado, Oliveira and Fernandes 2009 matrices at full severity),
// compared in the OKLab space; the pictures are drawn in the colours the screen knows; every
// number stands out from its face.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "games/merge/screen/TileLook.h"

namespace gb {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Lab = std::array<double, 3>;

struct Vision {
  const char* name;
  Matrix m;
};
constexpr Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

// Smallest OKLab distance between neighbours under every vision, smallest lightness step and hue
// turn in normal vision (hue only between clearly coloured faces).
constexpr double kMinDistance = 0.10, kMinLightnessStep = 0.08, kMinHueTurnDegrees = 30;
constexpr double kColouredChroma = 0.05;

double Linear(std::uint8_t c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

Lab Seen(engine::Color c, const Matrix& m) {
  const double in[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
  double rgb[3];
  for (int i = 0; i < 3; ++i)
    rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  const double l = std::cbrt(0.4122214708 * rgb[0] + 0.5363325363 * rgb[1] + 0.0514459929 * rgb[2]);
  const double mm =
      std::cbrt(0.2119034982 * rgb[0] + 0.6806995451 * rgb[1] + 0.1073969566 * rgb[2]);
  const double s = std::cbrt(0.0883024619 * rgb[0] + 0.2817188376 * rgb[1] + 0.6299787005 * rgb[2]);
  return {0.2104542553 * l + 0.7936177850 * mm - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * mm + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * mm - 0.8086757660 * s};
}

double Distance(const Lab& a, const Lab& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

int Value(int index) {
  return 1 << index;
}

TEST(TilePalette, NeighbouringValuesStayApartInEveryVision) {
  for (int i = 1; i < TileLook::BackgroundCount; ++i) {
    const engine::Color a = TileLook::FaceColor(Value(i)), b = TileLook::FaceColor(Value(i + 1));
    const std::string pair = std::to_string(Value(i)) + " and " + std::to_string(Value(i + 1));
    for (const Vision& v : kVisions) {
      EXPECT_GE(Distance(Seen(a, v.m), Seen(b, v.m)), kMinDistance) << pair << ", " << v.name;
    }
    const Lab la = Seen(a, kVisions[0].m), lb = Seen(b, kVisions[0].m);
    EXPECT_GE(std::fabs(la[0] - lb[0]), kMinLightnessStep) << pair << ": lightness";
    if (std::hypot(la[1], la[2]) >= kColouredChroma &&
        std::hypot(lb[1], lb[2]) >= kColouredChroma) {
      const double turn = std::fabs(std::remainder(
          std::atan2(la[2], la[1]) - std::atan2(lb[2], lb[1]), 2 * 3.14159265358979));
      EXPECT_GE(turn * 180 / 3.14159265358979, kMinHueTurnDegrees) << pair << ": hue";
    }
  }
}

TEST(TilePalette, PicturesUseTheFacesAndNumbersStandOut) {
  const std::regex fill("fill=\"#([0-9A-Fa-f]{6})\"");
  for (int i = 1; i <= TileLook::BackgroundCount; ++i) {
    std::ifstream in(std::string(GB_SOURCE_DIR) + "/assets/BuildOut/Compound/Sprites/Tile/" +
                     std::to_string(i) + ".svg");
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    // The second fill is the face (the first is its shade below).
    auto it = std::sregex_iterator(svg.begin(), svg.end(), fill);
    ASSERT_NE(it, std::sregex_iterator()) << i;
    ++it;
    ASSERT_NE(it, std::sregex_iterator()) << i;
    const unsigned long rgb = std::stoul((*it)[1].str(), nullptr, 16);
    const engine::Color face = TileLook::FaceColor(Value(i));
    EXPECT_EQ(rgb, (static_cast<unsigned long>(face.r) << 16) | (face.g << 8) | face.b)
        << "picture " << i << " is not drawn in its face colour";

    const engine::Color ink = TileLook::TextColor(Value(i));
    auto lum = [](engine::Color c) {
      return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
    };
    const double hi = std::max(lum(face), lum(ink)), lo = std::min(lum(face), lum(ink));
    EXPECT_GE((hi + 0.05) / (lo + 0.05), 3.0) << "the number on " << Value(i);
  }
}

}  // namespace
}  // namespace gb
