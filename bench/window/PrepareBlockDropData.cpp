// prepare-block-drop-data DATA_DIR: writes the window benchmark's block puzzle start into a new
// data folder: the tutorial seen, and a saved game on a crowded board whose row 0 lacks only cell
// (0, 0), a single square waiting in the first tray slot, so one drop there clears a line.
// It is not a benchmark and takes no benchmark flags: the folder must be new or empty, so a
// stray flag or a player's own data folder is refused instead of written into.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "bench/common/CrowdedBlockGame.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"

namespace {

// Empty when `dir` may be written, else why not.
std::string RefusalFor(const std::string& dir) {
  if (dir.empty() || dir.front() == '-') return "DATA_DIR is a folder, not a flag";
  std::error_code ec;
  const std::filesystem::path path(dir);
  if (!std::filesystem::exists(path, ec)) return {};
  if (!std::filesystem::is_directory(path, ec)) return dir + " is not a folder";
  if (!std::filesystem::is_empty(path, ec)) return dir + " is not empty";
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string refusal = argc == 2 ? RefusalFor(argv[1]) : "one DATA_DIR is needed";
  if (!refusal.empty()) {
    std::fprintf(stderr,
                 "%s: %s\nusage: %s DATA_DIR\nWrites a block puzzle start for the window "
                 "benchmark into DATA_DIR, a new or empty folder.\n",
                 argv[0], refusal.c_str(), argv[0]);
    return 2;
  }
  engine::SetLogToStderr(false);
  engine::SetDataDirectory(argv[1]);
  gb::Cookie::InitData();
  gb::Cookie::SetInt(gb::CookieDefs::CookieGuide, 3);
  gb::GameDataManager::SaveData(gb::GameType::Tetris, gb::bench::CrowdedBlockGame());
  return 0;
}
