#include "tests/games_star_screen/e2e/StarScenario.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "core/Random.h"
#include "games/star/rules/StarDefs.h"
#include "games/star/screen/StarLook.h"
#include "tests/support/GameboxProcess.h"

namespace gb::star_e2e {
namespace {

constexpr double kTapGap = 0.05;        // press to release
constexpr double kFrameSlack = 0.02;    // per timed step: a wait may end a frame late
constexpr double kSettleMargin = 0.15;  // after the last movement, before the next tap

std::string Seconds(double t) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(2) << t;
  return out.str();
}

const char* kColourNames[] = {"Red", "Yellow", "Blue", "Green", "Purple"};

// The seconds a pop of `group` and the settling after it take on the screen.
double PopAndSettle(StarBoard& board, const std::vector<StarId>& group) {
  for (StarId id : group) board.Remove(id);
  double falls = 0, slides = 0;
  for (const StarMove& m : board.Fall()) {
    falls = std::max(falls,
                     StarDefs::SecondsPerCell * (m.From.Row - m.To.Row) + StarDefs::BounceSeconds);
  }
  for (const StarMove& m : board.CloseColumns()) {
    slides = std::max(slides, StarDefs::SecondsPerCell * (m.From.Col - m.To.Col));
  }
  const auto n = static_cast<double>(group.size());
  return StarDefs::PopStepSeconds * n + falls + slides + kFrameSlack * n + kSettleMargin;
}

std::vector<std::vector<StarId>> Groups(const StarBoard& board) {
  std::vector<std::vector<StarId>> groups;
  std::vector<bool> seen(100000, false);
  for (const BlockStar& s : board.Stars()) {
    if (seen[static_cast<std::size_t>(s.Id) % seen.size()]) continue;
    std::vector<StarId> g = board.FindGroup(s.Cell);
    for (StarId id : g) seen[static_cast<std::size_t>(id) % seen.size()] = true;
    if (g.size() >= 2) groups.push_back(std::move(g));
  }
  return groups;
}

}  // namespace

void Script::Tap(double t, int x, int y) {
  lines.push_back(Seconds(t) + " press " + std::to_string(x) + " " + std::to_string(y));
  lines.push_back(Seconds(t + kTapGap) + " release " + std::to_string(x) + " " + std::to_string(y));
}

void Script::Key(double t, const std::string& name) {
  lines.push_back(Seconds(t) + " key " + name);
}

std::string Script::Text() const {
  std::ostringstream out;
  for (const std::string& l : lines) out << l << "\n";
  out << "# end " << Seconds(end) << "\n";
  for (const auto& [name, at] : shots) out << "# shot " << name << " " << Seconds(at) << "\n";
  return out.str();
}

std::optional<Script> Script::Read(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  Script s;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string hash, kind;
    if (line.rfind("# end ", 0) == 0) {
      words >> hash >> kind >> s.end;
    } else if (line.rfind("# shot ", 0) == 0) {
      std::string name;
      double at = 0;
      words >> hash >> kind >> name >> at;
      s.shots[name] = at;
    } else {
      s.lines.push_back(line);
    }
  }
  return s;
}

fs::path ScenarioFile(const std::string& name) {
  return fs::path(GB_SOURCE_DIR) / "tests/games_star_screen/e2e" / (name + ".txt");
}

int CanvasX(float x) {
  return static_cast<int>(std::lround(x + engine::kDesignWidth / 2));
}
int CanvasY(float y) {
  return static_cast<int>(std::lround(engine::kDesignHeight / 2 - y));
}

std::optional<Dump> Dump::Load(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
  if (tree.is_discarded()) return std::nullopt;
  return Dump{std::move(tree)};
}

std::string Dump::Scene() const {
  return tree.value("scene", "<none>");
}

namespace {
const nlohmann::json* FindPath(const nlohmann::json& node, const std::string& path) {
  if (node.value("path", "") == path) return &node;
  if (!node.contains("children")) return nullptr;
  for (const auto& child : node.at("children")) {
    if (const auto* found = FindPath(child, path)) return found;
  }
  return nullptr;
}
}  // namespace

const nlohmann::json* Dump::Node(const std::string& path) const {
  if (!tree.contains("roots")) return nullptr;
  for (const auto& root : tree.at("roots")) {
    if (const auto* found = FindPath(root, path)) return found;
  }
  return nullptr;
}

std::string Dump::Text(const std::string& path) const {
  const auto* node = Node(path);
  return node != nullptr ? node->value("text", "") : "<missing " + path + ">";
}

StarBoard Dump::Board() const {
  StarBoard board;
  const auto* stars = Node("PopStar/Board/Clip/Stars");
  if (stars == nullptr || !stars->contains("children")) return board;
  for (const auto& star : stars->at("children")) {
    const std::string name = star.value("name", "");
    const float x = star["position"][0], y = star["position"][1];
    const StarCell cell = star_look::CellAt({x, y});
    for (int c = 0; c < 5; ++c) {
      if (name.rfind(kColourNames[c], 0) == 0 &&
          std::isdigit(static_cast<unsigned char>(name[std::strlen(kColourNames[c])]))) {
        board.Add(cell, static_cast<StarColor>(c));
      }
    }
  }
  return board;
}

namespace {

// One way through a level: the cells tapped, in order, and the score it ends with.
struct Playout {
  std::vector<StarCell> taps;
  int score = 0;
};

// Big groups while the score is under `aimAtLeast`; after that, groups that leave the fewest
// groups behind (the level ends sooner and scores less), with some randomness across playouts.
Playout PlayOut(StarBoard board, int score, int aimAtLeast, Rng& rng) {
  Playout out;
  for (;;) {
    std::vector<std::vector<StarId>> groups = Groups(board);
    if (groups.empty()) break;
    std::size_t pick = 0;
    if (score < aimAtLeast) {
      for (std::size_t i = 1; i < groups.size(); ++i) {
        if (groups[i].size() > groups[pick].size()) pick = i;
      }
    } else if (rng.Int(0, 10) < 4) {
      pick = static_cast<std::size_t>(rng.Int(0, static_cast<int>(groups.size())));
    } else {
      std::size_t fewest = SIZE_MAX;
      for (std::size_t i = 0; i < groups.size(); ++i) {
        StarBoard after = board;
        PopAndSettle(after, groups[i]);
        const std::size_t left = Groups(after).size() * 100 + groups[i].size();
        if (left < fewest) {
          fewest = left;
          pick = i;
        }
      }
    }
    out.taps.push_back(board.Find(groups[pick].front())->Cell);
    score += GroupScore(static_cast<int>(groups[pick].size()));
    PopAndSettle(board, groups[pick]);
  }
  out.score = score + GetRewardNum(board.Count());
  return out;
}

}  // namespace

LevelPlan PlayLevel(Script& script, StarBoard board, double t, int score, int target,
                    bool mayLose) {
  // Playouts that end the level soonest. When one of them falls short of the target (and the
  // level may be lost) the lowest is written down; otherwise the lowest that passes, so the score
  // stays near the targets and a later level can be lost. A target out of reach of any board
  // (1 << 30 or more) plays the biggest group every time.
  Rng rng(5);
  Playout best;
  best.score = -1;
  if (target < (1 << 29)) {
    Playout lowest, lowestPassing;
    lowest.score = lowestPassing.score = -1;
    for (int i = 0; i < 300; ++i) {
      Playout p = PlayOut(board, score, 0, rng);
      if (lowest.score < 0 || p.score < lowest.score) lowest = p;
      if (p.score >= target && (lowestPassing.score < 0 || p.score < lowestPassing.score)) {
        lowestPassing = p;
      }
    }
    best = (mayLose && lowest.score < target) || lowestPassing.score < 0 ? lowest : lowestPassing;
  }
  if (best.score < 0) best = PlayOut(board, score, 1 << 30, rng);
  LevelPlan plan;
  for (const StarCell at : best.taps) {
    const std::vector<StarId> group = board.FindGroup(at);
    const engine::Vec2 p = star_look::getPositionByIndex(at);
    script.Tap(t, CanvasX(p.x), CanvasY(p.y));
    t += kTapGap + PopAndSettle(board, group);
  }
  plan.settled = t;
  plan.left = board.Count();
  plan.score = best.score;
  // The end-of-level labels, blinking, removal and bonus (none with an empty board), then the
  // judgement; every token has landed long before.
  const double n = plan.left;
  plan.judged = plan.left == 0 ? t + 1.0 + 0.1
                               : t + StarDefs::LeaveBlinkSeconds + 0.1 * n + 0.5 + 0.6 +
                                     0.1 * (n - 1) + 0.5 + 0.5 + kFrameSlack * (2 * n + 8);
  plan.judged = std::max(plan.judged, t + StarDefs::TokenSeconds + 0.1);
  return plan;
}

std::optional<Dump> RunTo(const Script& script, double until, const fs::path& data,
                          const fs::path& work, const std::vector<std::string>& extra,
                          std::string* log) {
  const fs::path input = work / "input.txt";
  const fs::path dump = work / "dump.json";
  // Every run starts from the same folder: a run leaves a saved game and keys behind.
  const fs::path run = work / "run";
  fs::remove_all(run);
  fs::create_directories(run);
  if (fs::exists(data)) fs::copy(data, run, fs::copy_options::recursive);
  std::ofstream(input) << script.Text();
  std::vector<std::string> args = {"--data-dir",   run.string(),
                                   "--input",      input.string(),
                                   "--dump-tree",  dump.string() + "@" + Seconds(until),
                                   "--quit-after", Seconds(until + 0.05)};
  args.insert(args.end(), extra.begin(), extra.end());
  fs::remove(dump);
  const e2e::RunResult result = e2e::RunGamebox(args);
  if (log != nullptr) *log = result.output;
  if (result.exitCode != 0) return std::nullopt;
  return Dump::Load(dump);
}

}  // namespace gb::star_e2e
