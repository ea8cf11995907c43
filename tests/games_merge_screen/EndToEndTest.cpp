// The real gamebox binary, headless, driven by an input script: touch and key swipes, an undo
// bought with coins, quitting, and what the data folder keeps afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "../app_e2e/GameboxProcess.h"
#include "engine/base/DataDir.h"
#include "engine/base/SqlitePreferences.h"
#include "engine/sdl/Image.h"
#include "games/merge/rules/CompoundGameData.h"
#include "persistence/GameDataManager.h"

namespace {

using Board = std::map<std::pair<int, int>, std::string>;  // (row, col) -> number shown

const nlohmann::json* FindPath(const nlohmann::json& node, const std::string& path) {
  if (node.value("path", "") == path) return &node;
  if (!node.contains("children")) return nullptr;
  for (const auto& child : node.at("children")) {
    if (const auto* found = FindPath(child, path)) return found;
  }
  return nullptr;
}

nlohmann::json ReadTree(const std::string& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// The tiles on screen, by the cell their picture stands on (168 units per cell).
Board BoardOf(const nlohmann::json& tree) {
  Board board;
  const auto* tiles = FindPath(tree["roots"][0], "Compound/Board/Tiles");
  if (tiles == nullptr) return board;
  for (const auto& tile : tiles->at("children")) {
    const float x = tile["position"][0], y = tile["position"][1];
    const int col = static_cast<int>(std::lround(x / 168.0f + 1.5f));
    const int row = static_cast<int>(std::lround(1.5f - y / 168.0f));
    for (const auto& part : tile["children"]) {
      if (part["name"] == "Num") board[{row, col}] = part.value("text", "");
    }
  }
  return board;
}

std::string TextAt(const nlohmann::json& tree, const std::string& path) {
  const auto* node = FindPath(tree["roots"][0], path);
  return node != nullptr ? node->value("text", "") : "<missing " + path + ">";
}

bool Near(engine::Color c, engine::Color want, int tolerance = 16) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

TEST(CompoundEndToEnd, SwipesAnUndoBoughtWithCoinsAndAQuitThatKeepsTheBoard) {
  e2e::TempDir dir("compound");
  std::filesystem::create_directories(dir.Path() / "data");
  {
    engine::SqlitePreferences prefs(dir.Path() / "data" / "prefs.sqlite3");
    prefs.SetString("GameCoin", "500");
  }
  std::ofstream(dir / "input.txt")
      << "# touch swipes: left, then down (canvas pixels, y grows downward)\n"
         "1.0 press 420 700\n1.05 move 380 700\n1.1 move 330 700\n1.2 release 330 700\n"
         "1.6 press 375 600\n1.65 move 375 640\n1.7 move 375 690\n1.8 release 375 690\n"
         "# keys: arrows and letters\n"
         "2.2 key Right\n2.6 key Up\n3.0 key A\n3.4 key S\n"
         "4.0 key D\n"
         "# undo: Ctrl+Z opens the undo panel, the coin button buys it\n"
         "4.6 key Ctrl+Z\n"
         "5.3 press 375 887\n5.35 release 375 887\n";
  const auto run = e2e::RunGamebox({"--data-dir",   dir / "data",
                                    "--scene",      "Compound",
                                    "--seed",       "9",
                                    "--input",      dir / "input.txt",
                                    "--dump-tree",  dir / "start.json@0.9",
                                    "--dump-tree",  dir / "before.json@3.9",
                                    "--dump-tree",  dir / "after.json@4.5",
                                    "--screenshot", dir / "panel.png@5.1",
                                    "--dump-tree",  dir / "undone.json@6",
                                    "--screenshot", dir / "undone.png@6",
                                    "--quit-after", "6.2"});
  if (run.output.find("unknown scene \"Compound\"") != std::string::npos) {
    GTEST_SKIP() << "this gamebox does not register the Compound screen yet";
  }
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const Board start = BoardOf(ReadTree(dir / "start.json"));
  const Board before = BoardOf(ReadTree(dir / "before.json"));
  const Board after = BoardOf(ReadTree(dir / "after.json"));
  const nlohmann::json undoneTree = ReadTree(dir / "undone.json");
  const Board undone = BoardOf(undoneTree);
  EXPECT_EQ(start.size(), 2u);
  EXPECT_GT(before.size(), 4u) << "six swipes by touch and keys placed new tiles";
  EXPECT_NE(after, before) << "the last swipe changed the board";
  EXPECT_EQ(undone, before) << "the undo put the board back";
  EXPECT_EQ(TextAt(undoneTree, "Compound/Top/CoinChip/CoinText"), "200");
  EXPECT_EQ(TextAt(undoneTree, "Compound/Bottom/BtnUndo/UndoCount/Text"), "x2");
  EXPECT_EQ(FindPath(undoneTree["roots"][0], "Compound/PopLayer/RevocationPanel"), nullptr);

  // The undo panel as the player saw it: the card in the middle, the coin button below it.
  const auto panel = engine::ReadImage(dir / "panel.png");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(Near(panel->At(150, 640), {245, 246, 255, 255}));
  EXPECT_TRUE(Near(panel->At(260, 887), {255, 184, 28, 255}));

  // What the next launch finds: the undone board and its undo count, the purse, the last game.
  engine::SetDataDirectory(dir.Path() / "data");
  const auto saved = gb::GameDataManager::GetData<gb::CompoundGameData>(gb::GameType::Compound);
  engine::SetDataDirectory({});
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->RevocationCount, 2);
  Board savedBoard;
  for (const auto& t : saved->CompoundData) savedBoard[{t.Row, t.Col}] = std::to_string(t.Num);
  EXPECT_EQ(savedBoard, before);
  engine::SqlitePreferences prefs(dir.Path() / "data" / "prefs.sqlite3");
  EXPECT_EQ(prefs.GetString("GameCoin"), "200");
  EXPECT_EQ(prefs.GetString("lastGame"), "3");
}

}  // namespace
