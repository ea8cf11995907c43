#pragma once
// How a number block looks: its picture (one of 15, 2 to 32768; larger values share the last) and
// the size of its number. The value is always written on the block, so colour is never the only
// way to tell blocks apart.
#include <string>

#include "engine/base/Geometry.h"

namespace gb::BlockLook {

inline constexpr int PictureCount = 15;

// log2(point) - 1 up to 32768 (2 gives 0, 32768 gives 14); 14 above.
int PictureIndex(int point);
std::string PictureSprite(int point);
inline constexpr std::string_view CoinSprite = "BuildOut/Common/Sprites/UI/coin";  // the one coin
// Horizontal scale of the number: 0.8 below 1000, 0.72 from 1000, 0.6 above 9999, 0.5 above
// 99999; the vertical scale is 0.8.
float TextScaleX(int point);
inline constexpr float TextScaleY = 0.8f;
engine::Color TextColor(int point);

}  // namespace gb::BlockLook
