#include "games/number/screen/BlockLook.h"

#include <algorithm>

#include "games/number/rules/BlockPointUtils.h"
#include "games/number/rules/NumberDefs.h"

namespace gb::BlockLook {

int PictureIndex(int point) {
  if (point > NumberDefs::MaxNum) return PictureCount - 1;
  return std::clamp(Log2(point) - 1, 0, PictureCount - 1);
}

std::string PictureSprite(int point) {
  return "BuildOut/Number/Sprites/Block/" + std::to_string(PictureIndex(point));
}

float TextScaleX(int point) {
  if (point > 99999) return 0.5f;
  if (point > 9999) return 0.6f;
  if (point >= 1000) return 0.72f;
  return 0.8f;
}

engine::Color TextColor(int point) {
  // The pale first face and the yellow and light green ones take dark ink; the rest take white.
  const int index = PictureIndex(point);
  if (index == 0) return {42, 46, 82, 255};
  if (index == 8 || index == 9 || index == 10) return {58, 42, 0, 255};
  return {255, 255, 255, 255};
}

}  // namespace gb::BlockLook
