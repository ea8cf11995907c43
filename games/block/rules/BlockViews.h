#pragma once
// What the block puzzle's rules need drawn and played that no event carries (those are in
// BlockEvents). The screen implements them; tests record them. Blocks on the board are named by
// their cell at the moment of the call; tray shapes by their id.
#include <string_view>

#include "games/block/rules/Cell.h"
#include "games/block/rules/ShapeData.h"

namespace gb::block {

class BoardView {
 public:
  virtual ~BoardView() = default;

  // A dropped block now sits on `cell` (it came with its shape, which the tray view shows).
  virtual void BlockPlaced(Cell cell, const ShapeBlockData& block) = 0;
  // A block of a continued game is created on `cell`, drawn exactly on it.
  virtual void BlockRestored(Cell cell, const ShapeBlockData& block) = 0;
  // The cell is empty from now; after delaySeconds its block hides and bursts, and goes
  // Config::DestroyShapeBlockWaitTme later.
  virtual void BlockRemoved(Cell cell, double delaySeconds) = 0;
  // Every block went (new game).
  virtual void BoardCleared() = 0;
  // Normal colours again on everything the greying touched, except shapes marked as not fitting.
  virtual void ColoursRestored() = 0;
  // The block puzzle's music rule (BgMusicRule) with the board's empty cells.
  virtual void SwitchBgMusic(int emptyCells) = 0;
  virtual void PlaySound(std::string_view name) = 0;  // of module "Tetris"
};

// One sprite the game-over greying turns grey: a block on the board, or block `blockIndex` of a
// waiting tray shape.
struct GreyTarget {
  bool onBoard = true;
  Cell cell;
  int shapeId = 0;
  int blockIndex = 0;
};

class TrayView {
 public:
  virtual ~TrayView() = default;

  // A new shape: type None waits in tray slot `slot` at tray scale; Add and Guide appear at
  // shape.Pos and are dropped at once.
  virtual void ShapeShown(const ShapeData& shape, ShapeType type, int slot) = 0;
  // A waiting shape was dropped: it stays where it landed and its blocks are the board's now.
  virtual void ShapeDropped(int shapeId) = 0;
  // A waiting shape goes (bomb, Update prop, revive).
  virtual void ShapeDestroyed(int shapeId) = 0;
  // Every shape went (new game).
  virtual void TrayCleared() = 0;
  // Turn one sprite grey delaySeconds from now.
  virtual void SpriteGreyed(const GreyTarget& target, double delaySeconds) = 0;
  virtual void GuideWidgetShown(int shapeId, int step) = 0;
  virtual void GuideWidgetHidden() = 0;
};

}  // namespace gb::block
