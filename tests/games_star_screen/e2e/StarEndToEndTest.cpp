// The star game played end to end through the real program, headless, on fresh data folders:
// home -> Star Pop -> a hammer bought with coins, pops, level 1 passed -> level 2 lost -> revived
// -> lost again -> crying, failure panel -> home; a new game left half-way; a second launch
// continues it from the home's question; the star-only channel opens its own home and plays a
// level the same way.
//
// The boards are random (reproducible with --seed), so the scenario was played by a planner that
// reads the screen's tree dumps and plays each board it sees on the rules' board model, and was
// written down as input scripts; the test replays them. When the game changes so that they no
// longer fit, plan them again:
//   GB_STAR_E2E_PLAN=1 test_games_star_screen --gtest_filter='StarEndToEnd.PlanScenario'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/base/DataDir.h"
#include "engine/base/SqlitePreferences.h"
#include "engine/sdl/Image.h"
#include "games/star/rules/StarDefs.h"
#include "games/star/rules/StarGameData.h"
#include "games/star/screen/StarLook.h"
#include "persistence/GameDataManager.h"
#include "tests/games_star_screen/e2e/StarScenario.h"
#include "tests/support/GameboxProcess.h"

namespace gb::star_e2e {
namespace {

// Canvas pixels of the buttons the scenario presses (design layout of the screens).
constexpr int kCardX = 540, kCardY = 490;                       // the home's Star Pop card
constexpr int kStartX = 375, kStartY = 967;                     // the star-only home's play button
constexpr int kHammerX = 175, kHammerY = 1257;                  // Props/BtnHammer
constexpr int kBuyX = 375, kBuyY = 917;                         // StarPopPanel/Panel/BtnCoin
constexpr int kReviveX = 375, kReviveY = 737;                   // RevivePanel/Panel/BtnRevive
constexpr int kFailHomeX = 185, kFailHomeY = 1107;              // CommonFailPanel/Content/Home
constexpr int kGameHomeX = 60, kGameHomeY = 67;                 // Top/BtnHome
constexpr int kBackHomeX = 525, kBackHomeY = 827;               // BackHome/Content/Home
constexpr int kContinueX = 525, kContinueY = 817;               // the home's question: continue
constexpr double kDropIn = StarDefs::IntroSeconds + 1.9 + 0.4;  // intro, drop-in, a margin
constexpr std::uint64_t kSeed = 11;

std::vector<std::string> Args(const fs::path& host) {
  return {"--seed", std::to_string(kSeed), "--host", "script:" + host.string()};
}

fs::path HostScript(const fs::path& dir) {
  const fs::path file = dir / "host.txt";
  std::ofstream(file) << "showRewardAds -> CallReward\nshowRewardAds -> CallReward\n";
  return file;
}

void GiveCoins(const fs::path& data, const std::string& coins) {
  fs::create_directories(data);
  engine::SqlitePreferences prefs(data / "prefs.sqlite3");
  prefs.SetString("GameCoin", coins);
}

std::optional<StarGameData> SavedGame(const fs::path& data) {
  engine::SetDataDirectory(data);
  auto saved = GameDataManager::GetData<StarGameData>(GameType::PopStar);
  engine::SetDataDirectory({});
  return saved;
}

struct Planner {
  e2e::TempDir dir{"star_plan"};
  fs::path host = HostScript(dir.Path());
  std::string log;

  std::optional<StarBoard> ReadBoard(const Script& s, double at, const fs::path& data,
                                     const std::vector<std::string>& extra) {
    auto dump = RunTo(s, at, data, dir.Path(), extra, &log);
    if (!dump) return std::nullopt;
    StarBoard board = dump->Board();
    if (dump->Scene() != "PopStar" || board.Count() != 100) {
      std::ofstream(dir.Path().parent_path() / "star_plan_failed.txt") << s.Text();
      ADD_FAILURE() << "no fresh board at " << at << " (scene " << dump->Scene() << ", "
                    << board.Count() << " stars)";
      return std::nullopt;
    }
    return board;
  }
};

TEST(StarEndToEnd, PlanScenario) {
  if (std::getenv("GB_STAR_E2E_PLAN") == nullptr) GTEST_SKIP() << "set GB_STAR_E2E_PLAN to plan";
  Planner p;
  const fs::path data = p.dir.Path() / "first";
  GiveCoins(data, "500");
  const std::vector<std::string> args = Args(p.host);

  Script s;
  s.Note("star game end to end, first run: fresh folder with 500 coins, --seed 11,");
  s.Note("host answers every rewarded advert; written by the planner");
  s.Tap(1.0, kCardX, kCardY);
  double t = 7.0;
  s.shots["fresh"] = t;
  auto board = p.ReadBoard(s, t, data, args);
  ASSERT_TRUE(board) << p.log;
  // A hammer bought with coins, on the top star of the first column.
  s.Tap(t, kHammerX, kHammerY);
  s.Tap(t + 0.5, kBuyX, kBuyY);
  const StarCell top{9, 0};
  const engine::Vec2 at = star_look::getPositionByIndex(top);
  s.Tap(t + 1.0, CanvasX(at.x), CanvasY(at.y));
  board->Remove(board->At(top));
  t += 1.0 + 0.05 + StarDefs::HammerBlowSeconds + 0.3;
  s.shots["bigpop"] = t + 0.45;  // the first pop is the biggest group: mid-fall by then
  // Level 1 passed; then every level is played to score as little as it can, so one is soon
  // lost; the revival replays it on a new board, and the next loss is for good.
  int score = 0, level = 1, target = 1000;
  bool revived = false;
  double lostAt = 0;
  for (int guard = 0; guard < 12 && lostAt == 0; ++guard) {
    LevelPlan plan = PlayLevel(s, *board, t, score, target, level > 1);
    score = plan.score;
    if (level == 1) {
      s.shots["bonus"] = plan.settled + StarDefs::LeaveBlinkSeconds + 0.1 * plan.left + 1.3;
    }
    if (score >= target) {
      ++level;
      target = TargetFor(level, target);
      t = plan.judged + kDropIn;
    } else if (!revived) {
      revived = true;
      s.shots["revive"] = plan.judged + 0.5;
      s.Tap(plan.judged + 0.6, kReviveX, kReviveY);
      t = plan.judged + 0.7 + kDropIn;
    } else {
      lostAt = plan.judged;
      break;
    }
    board = p.ReadBoard(s, t, data, args);
    ASSERT_TRUE(board) << p.log;
  }
  ASSERT_GT(lostAt, 0) << "no level was lost twice";
  ASSERT_GT(level, 1);
  const double cry = lostAt;
  s.shots["fail"] = cry + StarDefs::CrySeconds + 0.6;
  s.Tap(cry + StarDefs::CrySeconds + 1.0, kFailHomeX, kFailHomeY);
  s.Tap(cry + StarDefs::CrySeconds + 1.6, kBackHomeX, kBackHomeY);
  t = cry + StarDefs::CrySeconds + 3.0;
  // Home again: a new game, two pops, then home with the game saved.
  s.Tap(t, kCardX, kCardY);
  t += 6.0;
  board = p.ReadBoard(s, t, data, args);
  ASSERT_TRUE(board) << p.log;
  for (int i = 0; i < 2; ++i) {
    const std::vector<StarId> group = board->BiggestGroup();
    const engine::Vec2 g = star_look::getPositionByIndex(board->Find(group[0])->Cell);
    s.Tap(t, CanvasX(g.x), CanvasY(g.y));
    t += 0.1 * static_cast<double>(group.size()) + 1.6;
    for (StarId id : group) board->Remove(id);
    board->Fall();
    board->CloseColumns();
  }
  s.Tap(t, kGameHomeX, kGameHomeY);
  s.Tap(t + 0.6, kBackHomeX, kBackHomeY);
  s.end = t + 1.6;
  auto end = RunTo(s, s.end, data, p.dir.Path(), args, &p.log);
  ASSERT_TRUE(end && end->Scene() == "Home") << p.log;
  std::ofstream(ScenarioFile("first")) << s.Text();

  // Second launch on the same folder: the card, "continue", and the saved board on screen.
  Script second;
  second.Note("star game end to end, second run on the first run's folder: continue");
  second.Tap(1.5, kCardX, kCardY);
  second.Tap(2.5, kContinueX, kContinueY);
  second.end = 5.0;
  const fs::path afterFirst = p.dir.Path() / "after_first";
  fs::remove_all(afterFirst);
  fs::copy(p.dir.Path() / "run", afterFirst, fs::copy_options::recursive);
  auto continued = RunTo(second, second.end, afterFirst, p.dir.Path(), args, &p.log);
  ASSERT_TRUE(continued && continued->Scene() == "PopStar") << p.log;
  std::ofstream(ScenarioFile("second")) << second.Text();

  // The star-only channel: its home, its play button, a level played to its end.
  const fs::path single = p.dir.Path() / "single";
  std::vector<std::string> channel = args;
  channel.insert(channel.end(), {"--channel", "popstar"});
  Script c;
  c.Note("star game end to end, star-only channel: fresh folder, --seed 11");
  c.shots["starhome"] = 0.9;
  c.Tap(1.0, kStartX, kStartY);
  t = 7.0;
  board = p.ReadBoard(c, t, single, channel);
  ASSERT_TRUE(board) << p.log;
  LevelPlan single1 = PlayLevel(c, *board, t, 0, 1 << 30, false);
  ASSERT_GE(single1.score, 1000) << "greedy play was meant to pass level 1";
  c.end = single1.judged + 1.0;
  c.shots["level2"] = c.end;
  std::ofstream(ScenarioFile("channel")) << c.Text();
}

std::map<std::string, std::string> Replay(const Script& s, const fs::path& data,
                                          const e2e::TempDir& dir, const std::string& tag,
                                          std::vector<std::string> extra, e2e::RunResult& run) {
  std::map<std::string, std::string> files;
  const fs::path input = dir.Path() / (tag + ".txt");
  std::ofstream(input) << s.Text();
  std::vector<std::string> args = {
      "--data-dir",   data.string(),
      "--input",      input.string(),
      "--dump-tree",  dir / (tag + "-end.json") + "@" + std::to_string(s.end),
      "--quit-after", std::to_string(s.end + 0.05)};
  for (const auto& [name, at] : s.shots) {
    files[name] = dir / (tag + "-" + name + ".png");
    args.push_back("--screenshot");
    args.push_back(files[name] + "@" + std::to_string(at));
  }
  args.insert(args.end(), extra.begin(), extra.end());
  run = e2e::RunGamebox(args);
  files["end"] = dir / (tag + "-end.json");
  return files;
}

bool Near(engine::Color c, engine::Color want, int tolerance = 20) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

TEST(StarEndToEnd, PassLoseReviveLoseHomeThenContinue) {
  const auto first = Script::Read(ScenarioFile("first"));
  const auto second = Script::Read(ScenarioFile("second"));
  if (!first || !second) GTEST_SKIP() << "no scenario: plan it (see the top of this file)";
  e2e::TempDir dir("star_replay");
  const fs::path data = dir.Path() / "data";
  GiveCoins(data, "500");
  const std::vector<std::string> args = Args(HostScript(dir.Path()));

  e2e::RunResult run;
  auto files = Replay(*first, data, dir, "first", args, run);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto end = Dump::Load(files["end"]);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->Scene(), "Home") << "the first run ends home; replanning may be needed";
  // The path it took, as the log and the host saw it.
  EXPECT_NE(run.output.find("showRewardAds"), std::string::npos);
  {
    engine::SqlitePreferences prefs(data / "prefs.sqlite3");
    EXPECT_EQ(prefs.GetString("GameCoin"), "200") << "500 less the hammer's 300";
    EXPECT_EQ(prefs.GetString("lastGame"), "2");
    EXPECT_GE(std::stoi(prefs.GetString("PopStarHightestScore")), 1000);
  }
  const auto saved = SavedGame(data);
  ASSERT_TRUE(saved) << "the game left half-way is saved";
  EXPECT_EQ(saved->CurLevel, 1);
  EXPECT_FALSE(saved->isFailed) << "a new game after the failure panel";
  EXPECT_EQ(saved->HammerCount, 3);
  EXPECT_LT(saved->StarData.size(), 100u);
  for (const auto& [name, file] : files) {
    if (name == "end") continue;
    const auto image = engine::ReadImage(file);
    ASSERT_TRUE(image) << name;
    if (name == "revive" || name == "fail") {
      EXPECT_TRUE(Near(image->At(375, 667), {0xF5, 0xF6, 0xFF})) << name << ": a panel on top";
    }
  }

  auto again = Replay(*second, data, dir, "second", args, run);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto continued = Dump::Load(again["end"]);
  ASSERT_TRUE(continued);
  ASSERT_EQ(continued->Scene(), "PopStar") << "the home did not continue into the game";
  const StarBoard shown = continued->Board();
  ASSERT_EQ(shown.Count(), static_cast<int>(saved->StarData.size()));
  for (const StarInfo& s : saved->StarData) {
    const BlockStar* star = shown.Find(shown.At(s.GridX, s.GridY));
    ASSERT_NE(star, nullptr) << s.GridX << "," << s.GridY;
    EXPECT_EQ(star->color, s.color);
  }
  EXPECT_EQ(continued->Text("PopStar/Top/ScoreText"), std::to_string(saved->CurScore));
}

TEST(StarEndToEnd, StarOnlyChannelPlaysALevel) {
  const auto channel = Script::Read(ScenarioFile("channel"));
  if (!channel) GTEST_SKIP() << "no scenario: plan it (see the top of this file)";
  e2e::TempDir dir("star_channel");
  std::vector<std::string> args = Args(HostScript(dir.Path()));
  args.insert(args.end(), {"--channel", "popstar"});
  e2e::RunResult run;
  auto files = Replay(*channel, dir.Path() / "data", dir, "channel", args, run);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto end = Dump::Load(files["end"]);
  ASSERT_TRUE(end);
  ASSERT_EQ(end->Scene(), "PopStar");
  EXPECT_EQ(end->Text("PopStar/Top/LevelText"), "Level:2");
  EXPECT_TRUE(engine::ReadImage(files["starhome"]));
}

}  // namespace
}  // namespace gb::star_e2e
