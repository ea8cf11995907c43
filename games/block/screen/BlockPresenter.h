#pragma once
// Carries out what the block puzzle's rules ask to be drawn and played: blocks placed, restored
// and removed on the board, the tray's shapes shown, dropped and destroyed, the game-over greying
// and the tutorial's widget. It knows which block object sits on each cell.
#include <array>

#include "engine/scene/NodeHandle.h"
#include "games/block/rules/BlockViews.h"

namespace gb {
class GameItemCtrl;
class ShapeBlockItemCtrl;
}  // namespace gb

namespace gb::block {

class BlockPresenter final : public BoardView, public TrayView {
 public:
  explicit BlockPresenter(GameItemCtrl& board) : board_(board) {}

  void BlockPlaced(Cell cell, const ShapeBlockData& block) override;
  void BlockRestored(Cell cell, const ShapeBlockData& block) override;
  void BlockRemoved(Cell cell, double delaySeconds) override;
  void BoardCleared() override;
  void ColoursRestored() override;
  void SwitchBgMusic(int emptyCells) override;
  void PlaySound(std::string_view name) override;

  void ShapeShown(const ShapeData& shape, ShapeType type, int slot) override;
  void ShapeDropped(int shapeId) override;
  void ShapeDestroyed(int shapeId) override;
  void TrayCleared() override;
  void SpriteGreyed(const GreyTarget& target, double delaySeconds) override;
  void GuideWidgetShown(int shapeId, int step) override;
  void GuideWidgetHidden() override;

  // The block object on a cell, or null.
  ShapeBlockItemCtrl* BlockAt(Cell cell) const;

 private:
  GameItemCtrl& board_;
  std::array<engine::NodeHandle, kCellCount> cells_{};
};

}  // namespace gb::block
