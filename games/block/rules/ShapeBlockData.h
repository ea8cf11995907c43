#pragma once
// One block: in a shape its offset from the shape's anchor, on a saved board its cell.
#include <array>
#include <string>

#include "core/Random.h"
#include "core/SharedTypes.h"

namespace gb::block {

// The face-animation timing all blocks of one shape share, so a shape's faces move together.
struct ShapeEmoji {
  int Index = 1;  // 1: face 2; 2, 3: frame set 3 or 4
  std::array<float, 4> LstTime = {3.0f, 0.8f, 10.0f, 10.0f};
  friend bool operator==(const ShapeEmoji&, const ShapeEmoji&) = default;
};

ShapeEmoji MakeShapeEmoji(Rng& rng);

struct ShapeBlockData {
  int X = 0;
  int Y = 0;
  int ShapeId = 0;
  std::string BlockId = "1";  // colour "1".."9"
  ShapeEmoji Emoji;
  bool IsOffsetX = false;  // the shape's width is even: drawn half a cell left in the tray
  bool IsOffsetY = false;
  ShapeStatus Status = ShapeStatus::Init;

  ShapeBlockData() = default;
  ShapeBlockData(int x, int y, std::string blockId, ShapeStatus status)
      : X(x), Y(y), BlockId(std::move(blockId)), Status(status) {}

  friend bool operator==(const ShapeBlockData&, const ShapeBlockData&) = default;
};

// A colour the block sprites exist for.
bool IsBlockColour(const std::string& blockId);

}  // namespace gb::block
