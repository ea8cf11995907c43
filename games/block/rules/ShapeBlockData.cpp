/*
 * Rolls the face timing a shape's blocks share and recognises the nine colour ids.
 */
#include "games/block/rules/ShapeBlockData.h"

namespace gb::block {

ShapeEmoji MakeShapeEmoji(Rng& rng) {
  ShapeEmoji e;
  e.Index = rng.Int(1, 4);
  e.LstTime = {static_cast<float>(rng.Int(3, 7)), 0.8f, static_cast<float>(rng.Int(10, 16)),
               static_cast<float>(rng.Int(10, 16))};
  return e;
}

bool IsBlockColour(const std::string& blockId) {
  // "7" passes; "0" and "12" do not.
  return blockId.size() == 1 && blockId[0] >= '1' && blockId[0] <= '9';
}

}  // namespace gb::block
