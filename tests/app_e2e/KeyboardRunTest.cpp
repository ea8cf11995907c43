// The real program played from the keyboard alone: from the home's cards into a game and back
// home through the back-home question, one game after another, with no touch at all.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameboxProcess.h"
#include "tests/support/TreeDump.h"

namespace {

struct Trip {
  const char* scene;
  std::vector<const char*> keys;  // from the page's first card to the game's card
};

TEST(KeyboardRun, FromTheHomeIntoEachGameAndBackByKeysAlone) {
  // The sliding-tile puzzle opens on its first-time guide, which is played before it lets go.
  const std::vector<Trip> trips = {{"Startup", {}},
                                   {"PopStar", {"Right"}},
                                   {"Number", {"Down"}},
                                   {"Compound", {"Right", "Down"}},
                                   {"Jump", {"Right", "Right", "Right"}}};
  e2e::TempDir dir("keyboard-run");
  std::ostringstream script;
  std::vector<std::string> args = {"--data-dir", dir / "data", "--input", dir / "keys.txt"};
  std::vector<std::string> expected;
  double t = 2.0;
  auto key = [&](const char* name, double then) {
    script << t << " key " << name << "\n";
    t += then;
  };
  auto dump = [&](const std::string& scene) {
    const std::string file = dir / (std::to_string(expected.size()) + ".json");
    args.insert(args.end(), {"--dump-tree", file + "@" + std::to_string(t)});
    expected.push_back(scene);
    t += 0.2;
  };
  key("Down", 1.2);  // the ring onto the first card
  for (const Trip& trip : trips) {
    for (const char* k : trip.keys) key(k, 0.8);
    key("Return", 4.0);
    dump(trip.scene);
    key("Escape", 0.8);  // the back-home question, its focus on staying
    key("Right", 0.3);
    key("Return", 3.5);
    dump("Home");
  }
  args.insert(args.end(), {"--quit-after", std::to_string(t)});
  std::ofstream(dir / "keys.txt") << script.str();
  const auto run = e2e::RunGamebox(args);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const nlohmann::json tree = e2e::ReadTree(dir / (std::to_string(i) + ".json"));
    EXPECT_EQ(tree.value("scene", "<no dump>"), expected[i]) << "step " << i;
  }
}

}  // namespace
