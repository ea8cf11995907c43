// The block puzzle played end to end through the real program, headless, from a fresh data
// folder: home, the tutorial, a real game with drops, coins from the shop, a hammer bought in the
// rescue, a game over through score and revive to the settlement, coins in the purse, home; then
// a second run continues the saved game.
//
// The trays are random (reproducible with --seed), so the scenario was played by a planner that
// looks at the screen (ScenarioPlanner) and written down as two input scripts; the test replays
// them. When the game changes so that they no longer fit, plan them again:
//   GB_BLOCK_E2E_PLAN=1 test_games_block_screen --gtest_filter='BlockEndToEnd.PlanScenario'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "GameboxRun.h"
#include "Scenario.h"
#include "ScenarioPlanner.h"
#include "ScreenDump.h"
#include "engine/base/DataDir.h"
#include "engine/base/SqlitePreferences.h"
#include "engine/sdl/Image.h"
#include "games/block/rules/TetrisGameData.h"
#include "persistence/GameDataManager.h"

namespace gb::block::e2e {
namespace {

namespace fs = std::filesystem;

RunResult Replay(const ScenarioRun& run, const fs::path& data, const TempDir& dir,
                 const std::string& tag, bool seeded);

// GB_BLOCK_E2E_PLAN=1 plans both runs; =2 keeps the first run's script and plans the second.
TEST(BlockEndToEnd, PlanScenario) {
  const char* plan = std::getenv("GB_BLOCK_E2E_PLAN");
  if (plan == nullptr) GTEST_SKIP() << "set GB_BLOCK_E2E_PLAN to plan";
  TempDir dir("plan");
  ScenarioPlanner planner(dir);
  std::string folder;
  if (std::string(plan) == "2") {
    const auto first = ReadScenarioRun(ScenarioFile(1));
    ASSERT_TRUE(first);
    folder = (dir.Path() / "first").string();
    ASSERT_EQ(Replay(*first, folder, dir, "first", true).exitCode, 0);
  } else {
    InputScript first;
    first.Note(
        "block puzzle end to end, first run (fresh folder, --seed 7); written by the planner");
    ASSERT_TRUE(planner.PlanFirstRun(first));
    std::ofstream(ScenarioFile(1)) << first.Text();
  }
  InputScript second;
  second.Note("block puzzle end to end, second run on the first run's folder");
  ASSERT_TRUE(planner.PlanSecondRun(second, folder));
  std::ofstream(ScenarioFile(2)) << second.Text();
}

struct Prefs {
  explicit Prefs(const fs::path& data) : store(data / "prefs.sqlite3") {}
  engine::SqlitePreferences store;
};

std::optional<TetrisGameData> SavedGame(const fs::path& data) {
  engine::SetDataDirectory(data);
  auto saved = GameDataManager::GetData<TetrisGameData>(GameType::Tetris);
  engine::SetDataDirectory({});
  return saved;
}

RunResult Replay(const ScenarioRun& run, const fs::path& data, const TempDir& dir,
                 const std::string& tag, bool seeded) {
  std::vector<std::string> args = {
      "--data-dir",   data.string(),
      "--input",      run.script.string(),
      "--dump-tree",  dir / (tag + "-end.json") + "@" + std::to_string(run.end),
      "--quit-after", std::to_string(run.end + 0.05)};
  if (seeded) args.insert(args.end(), {"--seed", "7"});
  // The scenario was planned with the splash and the interstitials the box asks for.
  args.insert(args.end(), {"--host", "desktop:adverts"});
  for (const auto& [name, at] : run.shots) {
    args.push_back("--screenshot");
    args.push_back(dir / (tag + "-" + name + ".png") + "@" + std::to_string(at));
  }
  return RunGamebox(args);
}

bool Near(engine::Color c, engine::Color want, int tolerance = 16) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

TEST(BlockEndToEnd, TheScenarioPlaysFromTheHomeToTheSettlementAndContinues) {
  const auto first = ReadScenarioRun(ScenarioFile(1));
  const auto second = ReadScenarioRun(ScenarioFile(2));
  ASSERT_TRUE(first && second) << "no scenario: plan it (see the top of this file)";
  TempDir dir("replay");
  const fs::path data = dir.Path() / "data";

  const RunResult one = Replay(*first, data, dir, "first", true);
  ASSERT_EQ(one.exitCode, 0) << one.output;
  const auto end = ScreenDump::Load(dir / "first-end.json");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->Scene(), "Home") << "the first run ends home; replanning may be needed";
  {
    Prefs prefs(data);
    EXPECT_EQ(prefs.store.GetInt("CookieGuide"), 3) << "the tutorial was completed";
    EXPECT_EQ(prefs.store.GetString("lastGame"), "1");
    const int coins = std::stoi(prefs.store.GetString("GameCoin"));
    // 2000 from the shop, less 300 for the hammer, plus the settlement's and the levels' coins.
    EXPECT_GT(coins, 2000 - 300);
    bool shown = false;
    for (const DumpNode& n : end->All("CoinChip/Amount"))
      shown = shown || n.Text() == std::to_string(coins);
    for (const DumpNode& n : end->All("Label")) shown = shown || n.Text() == std::to_string(coins);
    EXPECT_TRUE(shown || !end->All("CoinChip").empty()) << "the home shows the purse";
    EXPECT_FALSE(prefs.store.GetString("CookieHighestScore").empty());
  }
  const auto saved = SavedGame(data);
  ASSERT_TRUE(saved) << "the game left for home is saved";
  EXPECT_FALSE(saved->MapData.empty());

  // Screenshots worth a look; the rescue window's panel sits in the middle of the canvas.
  for (const auto& [name, at] : first->shots) {
    const auto image = engine::ReadImage(dir / ("first-" + name + ".png"));
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(image->width, 750);
    if (name == "rescue") {
      EXPECT_TRUE(Near(image->At(375, 667), {0xF5, 0xF6, 0xFF}, 24)) << "the rescue panel";
    }
  }

  const RunResult two = Replay(*second, data, dir, "second", false);
  ASSERT_EQ(two.exitCode, 0) << two.output;
  const auto continued = ScreenDump::Load(dir / "second-end.json");
  ASSERT_TRUE(continued);
  ASSERT_EQ(continued->Scene(), "Startup");
  // The board the player left, block for block, and its score.
  std::set<Cell> expected, shown;
  for (const ShapeBlockData& b : saved->MapData) expected.insert({b.X, b.Y});
  for (const DumpNode& n : continued->All("PlaceShapeItem/ShapeBlockItem")) {
    shown.insert(
        {static_cast<int>(std::lround(n.world.x)), static_cast<int>(std::lround(n.world.y))});
  }
  EXPECT_EQ(shown, expected);
  const auto score = continued->First("GamePage/Score/TxtScore");
  ASSERT_TRUE(score);
  EXPECT_EQ(score->Text(), std::to_string(saved->CurScore));
  EXPECT_EQ(continued->All("PlaceShapeItem/ShapeItem").size(), saved->PlaceData.size());
}

}  // namespace
}  // namespace gb::block::e2e
