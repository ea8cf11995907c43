// The real gamebox binary, headless, driven by an input script: the home's jump card, three clean
// jumps (two by touch, one by Space held and let go), a miss, the result panel with the count and
// the best, restart, and home through the back-home panel; "lastGame" is left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/SqlitePreferences.h"
#include "tests/support/GameboxProcess.h"
#include "tests/support/TreeDump.h"

namespace {

using e2e::FindPath;
using e2e::ReadTree;

std::string TextAt(const nlohmann::json& tree, const std::string& path) {
  const auto* node = FindPath(tree["roots"][0], path);
  return node != nullptr ? node->value("text", "") : "<missing " + path + ">";
}

std::string SceneOf(const nlohmann::json& tree) {
  return tree.is_object() ? tree.value("scene", "<no dump>") : "<no dump>";
}

// Canvas pixels (y down): the jump card on the home's second page, the stage below the boxes,
// the result's restart button, the band's home button and the back-home panel's confirm button.
// A press of 20 frames (1/3 s) carries the piece 2.47 units, onto the next box 2.4 on.
TEST(JumpEndToEnd, HomeCardThreeJumpsAMissResultRestartAndHome) {
  e2e::TempDir dir("jump");
  const std::string data = dir / "data";
  std::filesystem::create_directories(data);
  std::ofstream(dir / "play.txt") << "# the home's second page, its jump card\n"
                                     "1.0 key PageDown\n"
                                     "1.8 press 540 490\n1.85 release 540 490\n"
                                     "# two clean jumps by touch, one by Space\n"
                                     "3.5 press 375 1100\n3.8333 release 375 1100\n"
                                     "6.5 press 375 1100\n6.8333 release 375 1100\n"
                                     "9.5 key Space\n9.8333 keyup Space\n"
                                     "# far too long: over the next box onto the ground\n"
                                     "12.5 press 375 1100\n14.0 release 375 1100\n"
                                     "# restart from the result, then home and confirm\n"
                                     "18.0 press 375 837\n18.05 release 375 837\n"
                                     "19.0 press 80 82\n19.05 release 80 82\n"
                                     "20.0 press 525 828\n20.05 release 525 828\n";
  const auto run = e2e::RunGamebox(
      {"--data-dir", data, "--input", dir / "play.txt", "--dump-tree", dir / "start.json@3.2",
       "--dump-tree", dir / "three.json@12.3", "--dump-tree", dir / "over.json@15.5", "--dump-tree",
       dir / "result.json@17.5", "--dump-tree", dir / "restart.json@18.5", "--dump-tree",
       dir / "home.json@21.5", "--quit-after", "21.6"});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json start = ReadTree(dir / "start.json");
  ASSERT_EQ(SceneOf(start), "Jump") << "the home's card did not open the game";
  EXPECT_EQ(TextAt(start, "Jump/Top/Count"), "0");

  const nlohmann::json three = ReadTree(dir / "three.json");
  EXPECT_EQ(TextAt(three, "Jump/Top/Count"), "3") << run.output;
  EXPECT_EQ(FindPath(three["roots"][0], "Jump/JumpResult"), nullptr);

  // Over, but the result waits for the piece to come down.
  EXPECT_EQ(FindPath(ReadTree(dir / "over.json")["roots"][0], "Jump/JumpResult"), nullptr);
  EXPECT_NE(run.output.find("游戏结束"), std::string::npos);

  const nlohmann::json result = ReadTree(dir / "result.json");
  EXPECT_EQ(TextAt(result, "Jump/JumpResult/Panel/Count"), "3");
  EXPECT_EQ(TextAt(result, "Jump/JumpResult/Panel/Best"), "BEST: 3");
  const auto* badge = FindPath(result["roots"][0], "Jump/JumpResult/Panel/NewBest");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->value("active", false));

  const nlohmann::json restarted = ReadTree(dir / "restart.json");
  EXPECT_EQ(SceneOf(restarted), "Jump");
  EXPECT_EQ(FindPath(restarted["roots"][0], "Jump/JumpResult"), nullptr);
  EXPECT_EQ(TextAt(restarted, "Jump/Top/Count"), "0");
  EXPECT_EQ(TextAt(restarted, "Jump/Top/BestChip/Best"), "3");

  EXPECT_EQ(SceneOf(ReadTree(dir / "home.json")), "Home");
  engine::SqlitePreferences prefs(std::filesystem::path(data) / "prefs.sqlite3");
  EXPECT_EQ(prefs.GetString("JumpBest"), "3");
  EXPECT_FALSE(prefs.HasKey("lastGame"));
}

}  // namespace
