#include "app/Options.h"

#include "app/CommandLine.h"

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
  CommandLine line(out);
  return line.Parse(argc, argv);
}

}  // namespace app
