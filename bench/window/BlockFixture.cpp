// Writes the window benchmark's block puzzle start into a data folder: the tutorial seen, and a
// saved game on a crowded board whose row 0 lacks only cell (0, 0), a single square waiting in
// the first tray slot, so one drop there clears a line.
// Usage: bench_block_fixture DATA_DIR
#include <cstdio>
#include <string>

#include "bench/common/CrowdedBlockGame.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
    return 2;
  }
  engine::SetLogToStderr(false);
  engine::SetDataDirectory(argv[1]);
  gb::Cookie::InitData();
  gb::Cookie::SetInt(gb::CookieDefs::CookieGuide, 3);
  gb::GameDataManager::SaveData(gb::GameType::Tetris, gb::bench::CrowdedBlockGame());
  return 0;
}
