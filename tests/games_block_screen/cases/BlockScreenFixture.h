#pragma once
// The block puzzle's screen in process: the real templates, a memory key store, saved games in a
// folder of the test's own, the host replaced by a recording fake, and frames stepped by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/block/rules/TetrisGameData.h"
#include "games/block/screen/BlockUnits.h"
#include "tests/support/RecordingServices.h"

namespace gb::block::test {

class BlockScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Enters the screen as the home does: with the tutorial finished when `guideDone`, continuing
  // `saved` when given.
  void Enter(bool guideDone = true, const TetrisGameData* saved = nullptr);
  void Leave();
  // Frames of 1/60 s for `seconds`.
  void Step(double seconds);

  BlockBoard& Board();
  ShapeTray& Tray();
  GamePageCtrl* Page();
  PlaceShapeItemCtrl* TrayView();
  ShapeItemCtrl* Shape(int shapeId);
  // The ids of the waiting shapes, in tray order.
  std::vector<int> Waiting();

  engine::Vec2 DesignOfWorld(engine::Vec2 world);
  engine::Vec2 DesignOfNode(const engine::Node& node);
  // Where a finger must be so the dragged shape's anchor lands on `anchor`.
  engine::Vec2 FingerFor(int shapeId, Cell anchor);
  void Press(engine::Vec2 design);
  void Move(engine::Vec2 design);
  void Release(engine::Vec2 design);
  void Tap(engine::Vec2 design);
  void TapNode(const engine::Node* node);
  // Picks the shape up, drags it so its anchor is over `anchor` and lets go; then `settle` s.
  void DragShape(int shapeId, Cell anchor, double settle = 0.5);
  // The first anchor where the waiting shape fits, or nullopt.
  std::optional<Cell> FitFor(int shapeId);

  // A window that is open now, by its unit's name ("RescueWindow").
  engine::Node* OpenWindow(const std::string& name);
  bool IsOpen(const std::string& name);

  gb::test::ServicesRecord calls;
  std::filesystem::path dataDir;
};

// A saved game whose board holds blocks of colour `colour` on `cells` and whose tray holds
// `trayEntries` (catalogue entries).
TetrisGameData SavedGame(const std::vector<Cell>& cells, const std::vector<int>& trayEntries,
                         int score = 0);
// Every cell except those listed.
std::vector<Cell> AllCellsBut(const std::vector<Cell>& free);

}  // namespace gb::block::test
