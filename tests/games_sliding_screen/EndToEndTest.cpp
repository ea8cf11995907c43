// The real gamebox binary, headless, on a fresh data directory: the home's sliding-tile card,
// the guide's three touches and its success panel, a 3 x 3 chosen on the size panel and solved
// by keys (a new best time), quitting mid-game on a new board, and the next launch continuing
// it from the home's question with its board and clock.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../games_sliding/KlotskiSolver.h"
#include "engine/base/DataDir.h"
#include "engine/base/SqlitePreferences.h"
#include "engine/sdl/Image.h"
#include "games/sliding/rules/KlotskiDefs.h"
#include "games/sliding/rules/KlotskiGameData.h"
#include "games/sliding/rules/KlotskiTime.h"
#include "persistence/GameDataManager.h"
#include "tests/support/GameboxProcess.h"
#include "tests/support/TreeDump.h"

namespace {

using e2e::FindPath;
using e2e::ReadTree;

using Cells = std::vector<int>;  // reading order, -1 the hole

std::string TextAt(const nlohmann::json& tree, const std::string& path) {
  const auto* node = FindPath(tree["roots"][0], path);
  return node != nullptr ? node->value("text", "") : "<missing " + path + ">";
}

// The tiles on screen by the cell their picture stands on.
Cells BoardOf(const nlohmann::json& tree, int n) {
  Cells cells(static_cast<std::size_t>(n * n), -1);
  const auto* tiles = FindPath(tree["roots"][0], "Klotski/Board/Tiles");
  if (tiles == nullptr) return {};
  for (const auto& tile : tiles->at("children")) {
    const float x = tile["position"][0], y = tile["position"][1];
    int best = -1;
    float bestDist = 1e9f;
    for (int k = 0; k < n * n; ++k) {
      const engine::Vec2 at = gb::KlotskiDefs::CellPosition(n, k % n, k / n);
      const float d = std::hypot(at.x - x, at.y - y);
      if (d < bestDist) bestDist = d, best = k;
    }
    for (const auto& part : tile["children"]) {
      if (part["name"] == "PointTxt")
        cells[static_cast<std::size_t>(best)] = std::stoi(part.value("text", "0"));
    }
  }
  return cells;
}

// The key that slides `tile` (beside the hole) into it.
std::string KeyFor(const Cells& cells, int n, int tile) {
  int hole = 0, at = 0;
  for (int k = 0; k < n * n; ++k) {
    if (cells[static_cast<std::size_t>(k)] == -1) hole = k;
    if (cells[static_cast<std::size_t>(k)] == tile) at = k;
  }
  if (at == hole + 1) return "Left";
  if (at == hole - 1) return "Right";
  if (at == hole + n) return "Up";
  return "Down";
}

bool Near(engine::Color c, engine::Color want, int tolerance = 24) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

void Tap(std::ostream& out, double t, int x, int y) {
  out << t << " press " << x << " " << y << "\n"
      << t + 0.05 << " release " << x << " " << y << "\n";
}

// Canvas pixels of the home's next-page arrow, the sliding-tile card on the second page, the
// guide's tiles (4, 11, 15), the size chip and the size panel's 3 x 3 button.
std::string ToTheThreeByThree() {
  std::ostringstream s;
  Tap(s, 1.0, 675, 1107);
  Tap(s, 2.0, 210, 490);
  Tap(s, 3.5, 459, 455);
  Tap(s, 4.0, 459, 959);
  Tap(s, 4.5, 627, 959);
  s << "7.0 key Escape\n";
  Tap(s, 7.5, 375, 82);
  Tap(s, 8.0, 235, 477);
  s << "8.5 key Return\n";
  return s.str();
}

TEST(KlotskiEndToEnd, GuideSolveByKeysQuitAndContinueFromTheHome) {
  e2e::TempDir dir("klotski");
  const auto probe =
      e2e::RunGamebox({"--data-dir", dir / "probe", "--scene", "Klotski", "--quit-after", "0.05"});
  if (probe.output.find("unknown scene \"Klotski\"") != std::string::npos) {
    GTEST_SKIP() << "this gamebox does not register the Klotski screen yet";
  }
  const std::string data = dir / "data";
  std::filesystem::create_directories(data);
  {
    // A slow old 3 x 3 record, so the solve below is a new one.
    engine::SqlitePreferences prefs(std::filesystem::path(data) / "prefs.sqlite3");
    prefs.SetString("KlotskiTime3", "5000");
  }
  // First the way to a shuffled 3 x 3, to read the board the seed deals.
  const std::string scout = dir / "scout";
  std::filesystem::create_directories(scout);
  std::filesystem::copy_file(std::filesystem::path(data) / "prefs.sqlite3",
                             std::filesystem::path(scout) / "prefs.sqlite3");
  std::ofstream(dir / "scout.txt") << ToTheThreeByThree();
  const auto look =
      e2e::RunGamebox({"--data-dir", scout, "--seed", "7", "--input", dir / "scout.txt",
                       "--dump-tree", dir / "dealt.json@9.0", "--quit-after", "9.1"});
  ASSERT_EQ(look.exitCode, 0) << look.output;
  const nlohmann::json dealt = ReadTree(dir / "dealt.json");
  ASSERT_EQ(dealt.value("scene", ""), "Klotski") << "the home's card did not open the game";
  Cells cells = BoardOf(dealt, 3);
  ASSERT_EQ(cells.size(), 9u);
  const std::vector<int> plan = gb::test::SolveThreeByThree(cells);
  ASSERT_FALSE(plan.empty());

  // The same way again, then the solve by keys, the success panel, a new board and a quit.
  std::ostringstream play;
  play << ToTheThreeByThree();
  double t = 9.2;
  for (int tile : plan) {
    play << t << " key " << KeyFor(cells, 3, tile) << "\n";
    for (auto& c : cells) {
      if (c == tile) c = -2;
    }
    for (auto& c : cells) {
      if (c == -1) c = tile;
    }
    for (auto& c : cells) {
      if (c == -2) c = -1;
    }
    t += 0.2;
  }
  const double solved = t;
  // The interstitial advert over the success panel goes with Escape; the panel's restart then
  // deals a new board at once, and two keys move on it.
  play << solved + 2.5 << " key Escape\n";
  Tap(play, solved + 3.0, 375, 797);
  play << solved + 3.4 << " key Down\n" << solved + 3.6 << " key Right\n";
  std::ofstream(dir / "play.txt") << play.str();
  const double quit = solved + 4.6;
  auto at = [](const std::string& file, double when) { return file + "@" + std::to_string(when); };
  const auto run = e2e::RunGamebox(
      {"--data-dir", data, "--host", "desktop:adverts", "--seed", "7", "--input", dir / "play.txt",
       "--screenshot", at(dir / "guide.png", 3.3), "--screenshot",
       at(dir / "success.png", solved + 2.8), "--dump-tree", at(dir / "success.json", solved + 2.8),
       "--dump-tree", at(dir / "quit.json", quit - 0.05), "--quit-after", std::to_string(quit)});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json success = ReadTree(dir / "success.json");
  const std::string panel = "Klotski/PopLayer/KlotskiSuccessPanel/Panel/";
  EXPECT_EQ(TextAt(success, panel + "ModeTxt"), "3x3");
  const auto* mark = FindPath(success["roots"][0], panel + "NewImage");
  ASSERT_NE(mark, nullptr) << "no success panel after the solve by keys";
  EXPECT_TRUE(mark->value("active", false)) << "the solve beat the old record";
  double best = 0;
  {
    engine::SqlitePreferences prefs(std::filesystem::path(data) / "prefs.sqlite3");
    best = gb::ParseBestTime("KlotskiTime3", prefs.GetString("KlotskiTime3"));
    EXPECT_EQ(prefs.GetString("KlotskiGuide"), "1");
    EXPECT_EQ(prefs.GetString("KlotskiTime4"), "0");
    EXPECT_EQ(prefs.GetString("lastGame"), "4");
  }
  EXPECT_GT(best, 0.0);
  EXPECT_LT(best, solved - 8.5 + 0.5) << "the best time is the time the solve took";
  EXPECT_EQ(TextAt(success, panel + "BestTxt"), gb::GetTimeTxt(best));
  // As the player saw them: the guide's highlight frame on tile 4 and the hole, and the red
  // new-record badge beside the time.
  const auto guideShot = engine::ReadImage(dir / "guide.png");
  const auto successShot = engine::ReadImage(dir / "success.png");
  ASSERT_TRUE(guideShot && successShot);
  EXPECT_TRUE(Near(guideShot->At(543, 367), {255, 184, 28, 255}));
  EXPECT_TRUE(Near(successShot->At(537, 520), {255, 90, 110, 255}));

  // The game left mid-play is on disk, as it stood when the window closed.
  engine::SetDataDirectory(data);
  const auto saved = gb::GameDataManager::GetData<gb::KlotskiGameData>(gb::GameType::Klotski);
  engine::SetDataDirectory({});
  ASSERT_TRUE(saved) << "quitting mid-game saved nothing";
  const nlohmann::json quitTree = ReadTree(dir / "quit.json");
  EXPECT_EQ(Cells(saved->MapInfo.begin(), saved->MapInfo.end()), BoardOf(quitTree, 3));
  EXPECT_NEAR(saved->TotalTime, quit - (solved + 3.0), 0.1);

  // Next launch: the splash advert closes itself when its count-down ends; then the card again,
  // and "continue".
  std::ostringstream again;
  Tap(again, 4.5, 675, 1107);
  Tap(again, 5.5, 210, 490);
  Tap(again, 6.3, 525, 817);
  std::ofstream(dir / "continue.txt") << again.str();
  const auto next = e2e::RunGamebox({"--data-dir", data, "--host", "desktop:adverts", "--seed", "8",
                                     "--input", dir / "continue.txt", "--dump-tree",
                                     dir / "continued.json@7.5", "--quit-after", "7.6"});
  ASSERT_EQ(next.exitCode, 0) << next.output;
  const nlohmann::json continued = ReadTree(dir / "continued.json");
  ASSERT_EQ(continued.value("scene", ""), "Klotski") << "the home did not continue into the game";
  EXPECT_EQ(BoardOf(continued, 3), Cells(saved->MapInfo.begin(), saved->MapInfo.end()));
  const std::string clock = TextAt(continued, "Klotski/TimeCard/TimeText");
  EXPECT_TRUE(clock == gb::GetTimeTxt(saved->TotalTime) ||
              clock == gb::GetTimeTxt(saved->TotalTime + 1.0))
      << clock << " after continuing a clock of " << saved->TotalTime;
}

}  // namespace
