// The real gamebox binary, headless, driven by input scripts: from the home into the game, touch
// and key swipes, an undo bought with coins, quitting, and continuing on the next launch.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/SqlitePreferences.h"
#include "engine/sdl/Image.h"
#include "tests/support/GameboxProcess.h"
#include "tests/support/TreeDump.h"

namespace {

using e2e::FindPath;
using e2e::ReadTree;

using Board = std::map<std::pair<int, int>, std::string>;  // (row, col) -> number shown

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

std::string SceneOf(const nlohmann::json& tree) {
  return tree.value("scene", "<no dump>");
}

// The player's way in: the home's sliding merge card, swipes by touch and by keys, an undo paid
// with coins, quitting; then a second launch that continues the saved game from the home's
// question. Canvas pixels of the home's card and question buttons follow its layout.
TEST(CompoundEndToEnd, PlayUndoQuitAndContinueFromTheHome) {
  e2e::TempDir dir("compound");
  const auto probe =
      e2e::RunGamebox({"--data-dir", dir / "probe", "--scene", "Compound", "--quit-after", "0.05"});
  ASSERT_EQ(probe.output.find("unknown scene \"Compound\""), std::string::npos)
      << "this gamebox does not register the Compound screen";
  const std::string data = dir / "data";
  std::filesystem::create_directories(data);
  {
    engine::SqlitePreferences prefs(std::filesystem::path(data) / "prefs.sqlite3");
    prefs.SetString("GameCoin", "500");
  }
  std::ofstream(dir / "play.txt")
      << "# the home's sliding merge card\n"
         "1.0 press 540 860\n1.05 release 540 860\n"
         "# touch swipes: left, then down (canvas pixels, y grows downward)\n"
         "2.6 press 420 700\n2.65 move 380 700\n2.7 move 330 700\n2.8 release 330 700\n"
         "3.2 press 375 600\n3.25 move 375 640\n3.3 move 375 690\n3.4 release 375 690\n"
         "# keys: arrows and letters\n"
         "3.8 key Right\n4.2 key Up\n4.6 key A\n5.0 key S\n"
         "5.5 key D\n"
         "# Ctrl+Z opens the undo panel; its coin button buys the undo\n"
         "6.1 key Ctrl+Z\n"
         "6.8 press 375 887\n6.85 release 375 887\n";
  const auto play = e2e::RunGamebox({"--data-dir", data, "--seed", "9", "--input", dir / "play.txt",
                                     "--dump-tree", dir / "start.json@2.4", "--dump-tree",
                                     dir / "before.json@5.4", "--dump-tree", dir / "after.json@6.0",
                                     "--screenshot", dir / "panel.png@6.6", "--dump-tree",
                                     dir / "undone.json@7.5", "--quit-after", "7.6"});
  ASSERT_EQ(play.exitCode, 0) << play.output;

  const nlohmann::json startTree = ReadTree(dir / "start.json");
  ASSERT_EQ(SceneOf(startTree), "Compound") << "the home's card did not open the game";
  const Board before = BoardOf(ReadTree(dir / "before.json"));
  const Board after = BoardOf(ReadTree(dir / "after.json"));
  const nlohmann::json undoneTree = ReadTree(dir / "undone.json");
  const Board undone = BoardOf(undoneTree);
  EXPECT_EQ(BoardOf(startTree).size(), 2u);
  EXPECT_GT(before.size(), 4u) << "six swipes by touch and keys placed new tiles";
  EXPECT_NE(after, before) << "the last swipe changed the board";
  EXPECT_EQ(undone, before) << "the undo put the board back";
  EXPECT_EQ(TextAt(undoneTree, "Compound/Top/CoinChip/CoinText"), "200");
  EXPECT_EQ(TextAt(undoneTree, "Compound/Bottom/BtnUndo/UndoCount/Text"), "x2");
  EXPECT_EQ(FindPath(undoneTree["roots"][0], "Compound/PopLayer/RevocationPanel"), nullptr);
  const std::string score = TextAt(undoneTree, "Compound/ScoreCard/ScoreText");

  // The undo panel as the player saw it: the card in the middle, the coin button below it.
  const auto panel = engine::ReadImage(dir / "panel.png");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(Near(panel->At(150, 640), {245, 246, 255, 255}));
  EXPECT_TRUE(Near(panel->At(260, 887), {255, 184, 28, 255}));

  {
    engine::SqlitePreferences prefs(std::filesystem::path(data) / "prefs.sqlite3");
    EXPECT_EQ(prefs.GetString("GameCoin"), "200");
    EXPECT_EQ(prefs.GetString("lastGame"), "3");
  }

  // Second launch: the splash advert ends by itself; choose the game again and answer "continue".
  std::ofstream(dir / "continue.txt") << "4.5 press 540 860\n4.55 release 540 860\n"
                                         "5.3 press 525 817\n5.35 release 525 817\n"
                                         "6.7 key Ctrl+Z\n";
  const auto again = e2e::RunGamebox(
      {"--data-dir", data, "--seed", "10", "--input", dir / "continue.txt", "--dump-tree",
       dir / "continued.json@6.5", "--dump-tree", dir / "tip.json@6.9", "--quit-after", "7.0"});
  ASSERT_EQ(again.exitCode, 0) << again.output;
  const nlohmann::json continued = ReadTree(dir / "continued.json");
  ASSERT_EQ(SceneOf(continued), "Compound") << "the home did not continue into the game";
  EXPECT_EQ(BoardOf(continued), undone);
  EXPECT_EQ(TextAt(continued, "Compound/ScoreCard/ScoreText"), score);
  EXPECT_EQ(TextAt(continued, "Compound/Bottom/BtnUndo/UndoCount/Text"), "x2");
  // A continued game has no undo snapshot yet.
  EXPECT_EQ(TextAt(ReadTree(dir / "tip.json"), "Compound/PopLayer/CommonTip/GoMsg/TxtMsg"),
            "Nothing to undo yet");
}

}  // namespace
