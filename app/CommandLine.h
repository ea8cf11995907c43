#pragma once
// The flag table of `gamebox`: every flag with its value name and help line, bound to Options.
// `--help` prints it and the manual page is written from it, so the two cannot disagree.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"

namespace app {

class CommandLine {
 public:
  explicit CommandLine(Options& out);
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  // An exit code when the program should stop at once (--help, --version, a bad flag), with the
  // text already printed.
  std::optional<int> Parse(int argc, char** argv);
  const CLI::App& Flags() const { return cli_; }

 private:
  void AddFlags();
  CLI::App cli_;
  Options& out_;
  // Values that need converting once parsing is done.
  std::vector<std::string> shots_, dumps_;
  double quitAfter_ = -1;
  std::uint64_t seed_ = 0;
  CLI::Option* seedOption_ = nullptr;
};

}  // namespace app
