#pragma once
// Plays the end-to-end scenario by looking at the screen: each pass replays the script so far on
// a fresh folder, dumps the tree and decides what to do next from it, as a player would. Slow (it
// replays the game over and over), so it runs only to write the scenario again (GB_BLOCK_E2E_PLAN).
#include <string>
#include <string_view>

#include "BoardReading.h"
#include "GameboxRun.h"
#include "InputScript.h"

namespace gb::block::e2e {

class ScenarioPlanner {
 public:
  explicit ScenarioPlanner(TempDir& dir) : dir_(dir) {}

  // The first run: home, tutorial, shop, a game to its settlement, a new game left for home.
  // Returns false (with the failures reported) when the screen did not go as expected.
  bool PlanFirstRun(InputScript& s);
  // The second run on the folder the first left (`folder`; empty: the one PlanFirstRun left):
  // home, the block puzzle, continue.
  bool PlanSecondRun(InputScript& s, const std::string& folder = {});

 private:
  ScreenDump Pass(const InputScript& s, double dumpAfter, const std::string& dataFrom = {});
  bool TapNode(InputScript& s, const ScreenDump& dump, std::string_view path, double after = 0.6);
  // Drops planned shapes until a game-over window shows.
  bool PlayUntilGameOver(InputScript& s);

  TempDir& dir_;
  int passes_ = 0;
  int drops_ = 0;
  bool crowdedShot_ = false;
  std::string secondRunFolder_;
};

}  // namespace gb::block::e2e
