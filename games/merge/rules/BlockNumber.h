#pragma once
// A tile on the board. The view knows it by `Id`, which stays the same while the tile slides.
#include <cstdint>

namespace gb {

using TileId = std::uint32_t;

struct BlockNumber {
  std::int32_t Num = 0;
  std::int32_t Row = 0;
  std::int32_t Col = 0;
  bool is_sum = false;  // merged in this swipe: refuses a second merge until the swipe ends
  TileId Id = 0;
};

}  // namespace gb
