#pragma once
// The star game's end-to-end scenario as input scripts for the real gamebox, and the planner that
// writes them by reading the screen (tree dumps) and playing the boards it sees on the rules' own
// board model. A script is the input file itself, with checkpoints in comment lines:
//   # end SECONDS            the run's last moment (dump there, quit just after)
//   # shot NAME SECONDS      a screenshot worth a look
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/star/rules/StarBoard.h"

namespace gb::star_e2e {

namespace fs = std::filesystem;

struct Script {
  std::vector<std::string> lines;
  double end = 0;
  std::map<std::string, double> shots;

  void Note(const std::string& text) { lines.push_back("# " + text); }
  void Tap(double t, int x, int y);
  void Key(double t, const std::string& name);
  std::string Text() const;
  static std::optional<Script> Read(const fs::path& file);
};

// The committed scenario files, beside this source.
fs::path ScenarioFile(const std::string& name);

// Canvas pixels (origin top-left, y down) of a design point and of a cell's centre.
int CanvasX(float x);
int CanvasY(float y);

// The live tree of a dump: its scene, its stars (from their view names and positions) and texts.
struct Dump {
  nlohmann::json tree;
  static std::optional<Dump> Load(const fs::path& file);
  std::string Scene() const;
  const nlohmann::json* Node(const std::string& path) const;
  std::string Text(const std::string& path) const;
  StarBoard Board() const;
};

struct LevelPlan {
  double settled = 0;  // when the last movement of the level has finished
  double judged = 0;   // when the level is judged (every bonus counted)
  int score = 0;       // the score once judged
  int left = 0;        // stars left for the bonus
};

// Plays `board` to its end from `t`, tapping one group at a time as soon as the board is calm
// again. Of many playouts that end the level soonest, the lowest that falls short of `target`
// when `mayLose`, else the lowest that reaches it; a target of 1 << 30 or more plays the biggest
// group every time.
LevelPlan PlayLevel(Script& script, StarBoard board, double t, int score, int target, bool mayLose);

// Runs the gamebox on `script` (up to `until`) on a copy of the folder `data` (left in
// `work`/run afterwards) with the extra arguments, dumping the tree at `until`; nullopt (with the
// output in `log`) when the run fails.
std::optional<Dump> RunTo(const Script& script, double until, const fs::path& data,
                          const fs::path& work, const std::vector<std::string>& extra,
                          std::string* log);

}  // namespace gb::star_e2e
