/*
 * Picks the shot and end notes out of a scenario script; input lines are skipped because their
 * first word is a time, not "#".
 */
#include "Scenario.h"

#include <fstream>
#include <sstream>

namespace gb::block::e2e {

std::optional<ScenarioRun> ReadScenarioRun(const std::filesystem::path& script) {
  std::ifstream in(script);
  if (!in) return std::nullopt;
  ScenarioRun run;
  run.script = script;
  bool ended = false;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string hash, kind;
    words >> hash >> kind;
    if (hash != "#") continue;
    if (kind == "shot") {
      std::string name;
      double at = 0;
      if (words >> name >> at) run.shots.emplace_back(name, at);
    } else if (kind == "end") {
      // An end note without a readable number counts as no end, so the script is rejected.
      ended = static_cast<bool>(words >> run.end);
    }
  }
  if (!ended) return std::nullopt;
  return run;
}

}  // namespace gb::block::e2e
