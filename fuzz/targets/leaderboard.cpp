// The local leaderboard file: read, or set aside byte for byte before anything is written over
// it; the board kept afterwards is best first and at most ten deep per game.
#include <filesystem>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/host/LocalLeaderboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  const std::string bytes(gb::fuzz::Text(data, size));
  const std::filesystem::path dir = gb::fuzz::FreshScratch();
  const std::filesystem::path file = dir / "leaderboard.json";
  gb::fuzz::WriteFile(file, bytes);
  gb::LocalLeaderboard board(file);
  for (const char* game : {"Tetris", "Compound", "PopStar"}) {
    const auto best = board.Best(game);
    GB_FUZZ_CHECK(best.size() <= gb::LocalLeaderboard::kKeptPerGame);
    for (std::size_t i = 1; i < best.size(); ++i) GB_FUZZ_CHECK(best[i - 1].score >= best[i].score);
  }
  board.Post("Tetris", 5, "t");
  const std::filesystem::path aside = dir / "leaderboard.json.damaged";
  if (std::filesystem::exists(aside)) GB_FUZZ_CHECK(gb::fuzz::ReadFile(aside) == bytes);
  gb::LocalLeaderboard again(file);
  bool kept = false;
  for (const auto& entry : again.Best("Tetris")) kept = kept || entry.score == 5;
  GB_FUZZ_CHECK(kept || board.Best("Tetris").size() == gb::LocalLeaderboard::kKeptPerGame);
  return 0;
}
