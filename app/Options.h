#pragma once
// The command line of `gamebox`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/InputScript.h"

namespace app {

struct Options {
  bool headless = false;
  std::string dataDir;
  std::string lang;
  std::string channel = "gamebox";
  std::string host = "desktop";
  bool offline = false;
  std::string inputFile;
  std::vector<engine::TimedFile> screenshots;
  std::vector<engine::TimedFile> treeDumps;
  std::string scene;
  std::optional<double> quitAfter;
  std::optional<std::uint64_t> seed;
  bool checkDamage = false;
  std::string renderer;  // "software", "accelerated" or empty (chosen by the machine)
};

// Parses argv. Returns an exit code when the program should stop at once (--help, --version, a bad
// flag), with the text already printed.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

}  // namespace app
