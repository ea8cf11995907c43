// The real gamebox binary, headless, driven by an input script on a fresh data folder: from the
// home's Number Shoot card through the first-game guide, shots by drag, tap and keys, a cascade
// that puts a coin on the board, a refresh bought with coins, the game over and the shared failure
// panel, home, a new game left half-played; then a second launch that continues it.
//
// The shots were planned once by a player reading the screen (tree dumps) with this seed, and are
// replayed here; keys and drags stand in for some of the taps without changing where they shoot.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/SqlitePreferences.h"
#include "tests/support/GameboxProcess.h"
#include "tests/support/TreeDump.h"

namespace {

using e2e::FindPath;
using e2e::ReadTree;

using Board = std::map<std::pair<int, int>, std::string>;  // (row, col) -> "8", or "coin"

const nlohmann::json* Find(const nlohmann::json& tree, const std::string& path) {
  for (const auto& root : tree["roots"]) {
    if (const auto* found = FindPath(root, path)) return found;
  }
  return nullptr;
}

std::string TextAt(const nlohmann::json& tree, const std::string& path) {
  const auto* node = Find(tree, path);
  return node != nullptr ? node->value("text", "") : "<missing " + path + ">";
}

// The blocks on screen by the cell their picture stands on; the waiting block under (7, col).
Board BoardOf(const nlohmann::json& tree) {
  Board board;
  const auto* blocks = Find(tree, "Number/Blocks");
  if (blocks == nullptr) return board;
  for (const auto& block : blocks->at("children")) {
    const float x = block["position"][0], y = block["position"][1];
    const int col = static_cast<int>(std::lround((x + 230.4f) / 115.2f));
    const int row = static_cast<int>(std::lround((405.4f - y) / 116.4f));
    std::string shown = "coin";
    for (const auto& part : block["children"]) {
      if (part["name"] == "Num" && block["name"] != "Coin") shown = part.value("text", "");
    }
    board[{row, col}] = shown;
  }
  return board;
}

std::string SceneOf(const nlohmann::json& tree) {
  return tree.value("scene", "<no dump>");
}

// Canvas pixels (y down): the launcher row, and each column's centre.
constexpr int kLauncherY = 1076;
constexpr int kColumnX[] = {145, 260, 375, 490, 605};

std::string Tap(double at, int col) {
  const int x = kColumnX[col];
  return std::to_string(at) + " press " + std::to_string(x) + " " + std::to_string(kLauncherY) +
         "\n" + std::to_string(at + 0.05) + " release " + std::to_string(x) + " " +
         std::to_string(kLauncherY) + "\n";
}

std::string FirstRunScript() {
  std::string s = "# the home's Number Shoot card\n1.0 press 210 860\n1.05 release 210 860\n";
  s += "# the guide's two shots: column 2, then column 3\n" + Tap(2.6, 2) + Tap(3.8, 3);
  s += "# a drag from column 4 to column 0, released there\n"
       "5.00 press 605 1076\n5.02 move 380 1000\n5.04 move 145 1000\n5.05 release 145 1000\n";
  s += Tap(6.6, 0) + Tap(8.2, 0) + Tap(9.8, 0);
  s += "# keys: the new block waits at column 2\n11.45 key Space\n";
  s += Tap(13.0, 0);
  s += "14.55 key Left\n14.65 key Space\n";
  s += "16.10 key A\n16.15 key A\n16.25 key Return\n";
  s += Tap(17.8, 1);
  s += "# this shot's cascade puts a coin on the board\n" + Tap(19.4, 2);
  s += "# the refresh offer, bought with coins\n21.00 press 375 1237\n21.05 release 375 1237\n"
       "21.60 press 375 932\n21.65 release 375 932\n";
  // Column 0 fills and the seventh shot ends the game; no tap follows onto the failure panel.
  const int toTheEnd[] = {0, 0, 0, 0, 0, 0, 0};
  double at = 22.5;
  for (int col : toTheEnd) {
    s += Tap(at, col);
    at += 1.6;
  }
  s += "# the failure panel's interstitial advert closed, its home button (straight home), then "
       "the card\n"
       "# again:\n"
       "# a new game, two shots by keys\n"
       "41.0 press 85 105\n41.05 release 85 105\n41.5 press 185 1107\n41.55 release 185 1107\n"
       "43.0 press 210 860\n43.05 release 210 860\n"
       "44.5 key Space\n46.0 key Right\n46.05 key Space\n"
       "# the gift panel, empty, opened and closed\n"
       "47.5 press 640 152\n47.55 release 640 152\n48.3 press 630 367\n48.35 release 630 367\n";
  return s;
}

TEST(NumberEndToEnd, HomeGuideShotsCascadePropGameOverAndContinue) {
  e2e::TempDir dir("number");
  const auto probe =
      e2e::RunGamebox({"--data-dir", dir / "probe", "--scene", "Number", "--quit-after", "0.05"});
  if (probe.output.find("unknown scene \"Number\"") != std::string::npos) {
    GTEST_SKIP() << "this gamebox does not register the Number screen";
  }
  const std::string data = dir / "data";
  std::filesystem::create_directories(data);
  {
    engine::SqlitePreferences prefs(std::filesystem::path(data) / "prefs.sqlite3");
    prefs.SetString("GameCoin", "500");
  }
  std::ofstream(dir / "play.txt") << FirstRunScript();
  // Played with the adverts the box asks for, so their paths stay played through.
  const auto play = e2e::RunGamebox({"--data-dir",   data,
                                     "--host",       "desktop:adverts",
                                     "--seed",       "21",
                                     "--input",      dir / "play.txt",
                                     "--dump-tree",  dir / "guide.json@2.4",
                                     "--dump-tree",  dir / "drag.json@6.4",
                                     "--dump-tree",  dir / "coin.json@20.9",
                                     "--dump-tree",  dir / "bought.json@22.4",
                                     "--dump-tree",  dir / "over.json@41.3",
                                     "--dump-tree",  dir / "home.json@42.8",
                                     "--dump-tree",  dir / "left.json@48.9",
                                     "--quit-after", "49.0"});
  ASSERT_EQ(play.exitCode, 0) << play.output;

  const nlohmann::json guide = ReadTree(dir / "guide.json");
  ASSERT_EQ(SceneOf(guide), "Number") << "the home's card did not open the game";
  EXPECT_NE(Find(guide, "Number/PopLayer/GuideLayer/GuidePanel"), nullptr) << "no guide";

  // The drag shot went where it was released: the first block of column 0.
  const Board drag = BoardOf(ReadTree(dir / "drag.json"));
  EXPECT_EQ(drag.count({0, 0}), 1u);

  // The cascade left a coin on the board.
  const Board coin = BoardOf(ReadTree(dir / "coin.json"));
  int coins = 0;
  for (const auto& [cell, shown] : coin) coins += shown == "coin" ? 1 : 0;
  EXPECT_EQ(coins, 1) << "no coin after the cascade";

  // The refresh took 300 of the 500 coins and one use.
  const nlohmann::json bought = ReadTree(dir / "bought.json");
  EXPECT_EQ(TextAt(bought, "Number/Top/CoinChip/CoinText"), "200");
  EXPECT_EQ(TextAt(bought, "Number/Bottom/BtnFresh/Count/Text"), "x2");

  // Game over: the shared failure panel with this game's score and best.
  const nlohmann::json over = ReadTree(dir / "over.json");
  const auto* fail = Find(over, "UIRoot/CommonFailPanel");
  ASSERT_NE(fail, nullptr) << "no failure panel after the game over";
  const std::string score = TextAt(over, "UIRoot/CommonFailPanel/Content/Score");
  EXPECT_NE(score, "0");
  EXPECT_EQ(TextAt(over, "UIRoot/CommonFailPanel/Content/Best"), "BEST: " + score);
  EXPECT_EQ(SceneOf(ReadTree(dir / "home.json")), "Home");

  // The new game was left with two blocks on the board.
  const Board left = BoardOf(ReadTree(dir / "left.json"));
  EXPECT_EQ(SceneOf(ReadTree(dir / "left.json")), "Number");
  EXPECT_EQ(Find(ReadTree(dir / "left.json"), "Number/PopLayer/GiftPanel"), nullptr);
  {
    engine::SqlitePreferences prefs(std::filesystem::path(data) / "prefs.sqlite3");
    EXPECT_EQ(prefs.GetString("NumberGuide"), "1");
    EXPECT_EQ(prefs.GetString("NumberHightestScore"), score);
    EXPECT_EQ(prefs.GetString("lastGame"), "0");
  }
  ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "NumberGame.gd"));

  // Second launch: close the splash advert, choose the game and answer "continue".
  // The splash is closed while it still counts down, so the tap finds it whether or not the host
  // takes it down by itself at the end.
  std::ofstream(dir / "continue.txt") << "1.5 press 85 105\n1.55 release 85 105\n"
                                         "2.5 press 210 860\n2.55 release 210 860\n"
                                         "3.3 press 525 817\n3.35 release 525 817\n";
  const auto again = e2e::RunGamebox({"--data-dir", data, "--host", "desktop:adverts", "--seed",
                                      "22", "--input", dir / "continue.txt", "--dump-tree",
                                      dir / "continued.json@4.5", "--quit-after", "4.6"});
  ASSERT_EQ(again.exitCode, 0) << again.output;
  const nlohmann::json continued = ReadTree(dir / "continued.json");
  ASSERT_EQ(SceneOf(continued), "Number") << "the home did not continue into the game";
  EXPECT_EQ(BoardOf(continued), left);
}

}  // namespace
