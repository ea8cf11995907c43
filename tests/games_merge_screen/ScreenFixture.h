#pragma once
// The sliding merge screen in the process: a memory key store, the real templates, a data folder
// of its own, the scene manager's clock stepped by hand, and a shell double that records what the
// screen asked of the box.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "engine/scene/Node.h"
#include "games/merge/rules/CompoundGameData.h"
#include "games/merge/screen/CompoundScene.h"
#include "tests/support/RecordingServices.h"

namespace gb::test {

// What the screen asked of the box; kept by the test, so it outlives the screen.
using ShellRecord = ServicesRecord;

class CompoundScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the screen; `continueSaved` answers the home's question with "continue".
  void Open(std::uint64_t seed = 1, bool continueSaved = false);
  void Leave();  // to another screen
  // Steps the clock by `seconds` in frames of 1/60 s, as the frame loop does.
  void Frames(double seconds);

  CompoundScene& Scene() const;
  CompoundManager& Manager() const { return Scene().Manager(); }
  engine::Node& Screen() const;  // the root of the screen's template
  engine::Node* PopLayerChild(std::string_view name) const;
  std::string Text(std::string_view path) const;  // label below the screen

  void Click(engine::Node& node);
  void Click(std::string_view path) { Click(*Node(path)); }
  engine::Node* Node(std::string_view path) const;
  void TouchSwipe(MoveDirection md);
  void Key(const std::string& name);

  static void SaveGame(const CompoundGameData& data);
  // The board's values, row by row ("2 4 _ _ / ..."), for messages and comparisons.
  std::string BoardText() const;
  // Every tile of the rules has its picture at its cell with its number, and nothing else is left.
  void ExpectTilesMatchBoard() const;

  std::filesystem::path dataDir;
  ShellRecord shell;
  Rng rng;
};

}  // namespace gb::test
