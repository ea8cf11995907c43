#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/GameboxProcess.h"

namespace {

// Partial repaints show exactly what full repaints would: each scripted run draws every frame
// both ways (--check-damage) and reports how many frames differed in any pixel.
TEST(DamageTracking, PartialRepaintsMatchFullRepaintsOnEveryScreen) {
  struct Case {
    const char* scene;  // empty: the home
    const char* script;
  };
  const Case cases[] = {
      // the entrance, a tap on a card's place, a swipe across the pages and back
      {"",
       "1.0 press 375 900\n1.1 release 375 900\n2.0 press 600 700\n2.2 move 200 700\n"
       "2.4 release 100 700\n3.0 press 100 700\n3.2 move 600 700\n3.4 release 650 700\n"},
      // the block puzzle: its tutorial, then shapes dragged from the tray onto the board
      {"Startup",
       "1.0 press 200 1150\n1.2 move 300 800\n1.4 move 350 700\n1.6 release 350 700\n"
       "3.0 press 375 1150\n3.3 move 375 700\n3.5 release 375 700\n"},
      // the sliding merge: moves in every direction
      {"Compound", "1.0 key Left\n1.6 key Up\n2.2 key Right\n2.8 key Down\n3.4 key Left\n"},
  };
  for (const Case& c : cases) {
    e2e::TempDir dir(std::string("damage-") + c.scene);
    std::ofstream(dir / "input.txt") << c.script;
    std::vector<std::string> args = {
        "--data-dir", dir / "data", "--input", dir / "input.txt", "--check-damage", "--quit-after",
        "4.5",        "--seed",     "7"};
    if (*c.scene) args.insert(args.end(), {"--scene", c.scene});
    auto run = e2e::RunGamebox(args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("frames compared, 0 differed"), std::string::npos) << c.scene << "\n"
                                                                                 << run.output;
  }
}

}  // namespace
