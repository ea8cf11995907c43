#pragma once
// How a tile of a given value looks: which of the 15 backgrounds, and the size and colour of its
// number. The value is always written on the tile, so no one has to tell tiles apart by colour;
// still, neighbouring values differ in hue and lightness, also as the common colour-vision
// deficiencies see them (the tile palette test simulates them).
#include <string>

#include "engine/base/Geometry.h"

namespace gb {

struct TileLook {
  static constexpr int BackgroundCount = 15;

  // min(log2 num, 15): 2 -> 1, 4 -> 2, ... every value from 32768 up shares 15. Values below 2
  // (never made by play) use 1.
  static int BackgroundIndex(int num);
  static std::string BackgroundSprite(int num);  // store path of the picture
  // Longer numbers get a smaller font so six digits still fit the 154-unit tile.
  static float FontSize(int num);
  // The colour of the background's face (its pictures are drawn in these), and the number's ink:
  // whichever of dark and white stands out more against it.
  static engine::Color FaceColor(int num);
  static engine::Color TextColor(int num);
};

}  // namespace gb
