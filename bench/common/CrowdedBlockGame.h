#pragma once
// The block puzzle board both block benchmarks play on: a crowded board (the diagonal free), a
// single square, a 3 x 3 square and a single square waiting in the tray. Row 0 lacks only cell
// (0, 0), so one square dropped there clears a line.
#include <string>

#include "games/block/rules/ShapeConfig.h"
#include "games/block/rules/TetrisGameData.h"

namespace gb::bench {

inline block::TetrisGameData CrowdedBlockGame() {
  block::TetrisGameData data;
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      if (x == y || (x == 0 && y == 0) || x == y + 1) continue;
      data.MapData.emplace_back(x, y, std::to_string(1 + (x * 3 + y) % 9), ShapeStatus::Init);
    }
  }
  int id = 1;
  for (int entry : {0, 21, 0}) {
    const auto& c = block::ShapeConfig::LstShape()[static_cast<std::size_t>(entry)];
    data.PlaceData.push_back({c.LstShapeBlock, id++, c.XCount, c.YCount, c.InitPos, 0, 0, 0});
  }
  return data;
}

}  // namespace gb::bench
