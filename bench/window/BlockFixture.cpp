// Writes the window benchmark's block puzzle start into a data folder: the tutorial seen, and a
// saved game on a crowded board whose row 0 lacks only cell (0, 0), a single square waiting in
// the first tray slot, so one drop there clears a line.
// Usage: bench_block_fixture DATA_DIR
#include <cstdio>
#include <string>

#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "games/block/rules/ShapeConfig.h"
#include "games/block/rules/TetrisGameData.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"

namespace {

gb::block::TetrisGameData CrowdedGame() {
  gb::block::TetrisGameData data;
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      if (x == y || (x == 0 && y == 0) || x == y + 1) continue;
      data.MapData.emplace_back(x, y, std::to_string(1 + (x * 3 + y) % 9), gb::ShapeStatus::Init);
    }
  }
  int id = 1;
  for (int entry : {0, 21, 0}) {
    const auto& c = gb::block::ShapeConfig::LstShape()[static_cast<std::size_t>(entry)];
    data.PlaceData.push_back({c.LstShapeBlock, id++, c.XCount, c.YCount, c.InitPos, 0, 0, 0});
  }
  return data;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
    return 2;
  }
  engine::SetLogToStderr(false);
  engine::SetDataDirectory(argv[1]);
  gb::Cookie::InitData();
  gb::Cookie::SetInt(gb::CookieDefs::CookieGuide, 3);
  gb::GameDataManager::SaveData(gb::GameType::Tetris, CrowdedGame());
  return 0;
}
