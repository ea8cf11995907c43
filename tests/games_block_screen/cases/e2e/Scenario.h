#pragma once
// The end-to-end scenario as two input scripts (the first run from a fresh folder, the second on
// the folder it left), with the moments worth a screenshot noted in them as comments:
//   # shot NAME SECONDS
//   # end SECONDS
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gb::block::e2e {

struct ScenarioRun {
  std::filesystem::path script;
  std::vector<std::pair<std::string, double>> shots;
  double end = 0;
};

// Reads the notes of a scenario script; nullopt when it is missing or has no end.
std::optional<ScenarioRun> ReadScenarioRun(const std::filesystem::path& script);

inline std::filesystem::path ScenarioFile(int run) {
  return std::filesystem::path(GB_SOURCE_DIR) / "tests/games_block_screen/cases/e2e" /
         ("Scenario" + std::to_string(run) + ".txt");
}

}  // namespace gb::block::e2e
