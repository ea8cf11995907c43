/*
 * Keeps a table of node handles, one per board cell, and uses it to turn the rules' calls into
 * changes on the scene. A block enters the table when it is placed from a tray shape or restored
 * through the tray, and leaves it when it is removed or the board is cleared. The tray is looked
 * up afresh through the global handle for each call, since TrayCleared replaces it. Calls that
 * need the tray do nothing while there is none.
 */
#include "games/block/screen/BlockPresenter.h"

#include "engine/time/Scheduler.h"
#include "games/block/screen/BlockServices.h"
#include "games/block/screen/GameItemCtrl.h"
#include "games/block/screen/GuideWidgetCtrl.h"
#include "games/block/screen/PlaceShapeItemCtrl.h"
#include "games/block/screen/ShapeBlockItemCtrl.h"
#include "games/block/screen/ShapeItemCtrl.h"
#include "resources/SoundManager.h"

namespace gb::block {
namespace {

PlaceShapeItemCtrl* Tray() {
  return GameItemCtrl::PlaceShapeCtrl.Get();
}

// A null block gives an empty handle, so storing the result also marks the cell as free.
engine::NodeHandle HandleOf(ShapeBlockItemCtrl* block) {
  return block != nullptr ? block->GetNode().Handle() : engine::NodeHandle{};
}

}  // namespace

// The handle is resolved at each call, so a block whose node has gone or is marked destroyed reads
// as an empty cell rather than a dangling pointer.
ShapeBlockItemCtrl* BlockPresenter::BlockAt(Cell cell) const {
  if (!IsInsideBoard(cell)) return nullptr;
  engine::Node* node = cells_[static_cast<std::size_t>(CellIndex(cell))].Get();
  return node != nullptr && !node->IsDestroyed() ? node->Get<ShapeBlockItemCtrl>() : nullptr;
}

void BlockPresenter::BlockPlaced(Cell cell, const ShapeBlockData& block) {
  if (!IsInsideBoard(cell) || Tray() == nullptr) return;
  ShapeBlockItemCtrl* item = nullptr;
  if (ShapeItemCtrl* shape = Tray()->FindShape(block.ShapeId)) {
    // The block's X and Y are its offset inside the shape, not its board cell. If the shape or the
    // offset is not found, item stays null and the cell is emptied.
    item = shape->BlockWithOffset({block.X, block.Y});
  }
  cells_[static_cast<std::size_t>(CellIndex(cell))] = HandleOf(item);
}

void BlockPresenter::BlockRestored(Cell cell, const ShapeBlockData& block) {
  if (!IsInsideBoard(cell) || Tray() == nullptr) return;
  cells_[static_cast<std::size_t>(CellIndex(cell))] = HandleOf(Tray()->RestoreBlock(block));
}

// The cell is freed at once while the block itself may stay visible for the delay. The lookup must
// come first, because BlockAt reads the handle that the next step wipes.
void BlockPresenter::BlockRemoved(Cell cell, double delaySeconds) {
  if (ShapeBlockItemCtrl* item = BlockAt(cell)) item->Destroy(delaySeconds);
  if (IsInsideBoard(cell)) cells_[static_cast<std::size_t>(CellIndex(cell))] = {};
}

// Only the handles are forgotten; no node is destroyed here.
void BlockPresenter::BoardCleared() {
  cells_.fill({});
}

void BlockPresenter::ColoursRestored() {
  if (Tray() != nullptr) Tray()->RestoreColours();
}

void BlockPresenter::SwitchBgMusic(int emptyCells) {
  ServicesOf(board_.GetNode()).SwitchBgMusic(emptyCells);
}

void BlockPresenter::PlaySound(std::string_view name) {
  SoundManager::Inst().PlaySound("Tetris", name);
}

void BlockPresenter::ShapeShown(const ShapeData& shape, ShapeType type, int slot) {
  if (Tray() != nullptr) Tray()->ShowShape(shape, type, slot);
}

void BlockPresenter::ShapeDropped(int shapeId) {
  if (Tray() == nullptr) return;
  if (ShapeItemCtrl* shape = Tray()->FindShape(shapeId)) shape->SetPlaced(false);
}

void BlockPresenter::ShapeDestroyed(int shapeId) {
  if (Tray() != nullptr) Tray()->DestroyShape(shapeId);
}

void BlockPresenter::TrayCleared() {
  if (PlaceShapeItemCtrl* old = Tray()) {
    // The global handle is emptied before the old tray is destroyed, so code that asks for the
    // tray during the destruction finds none instead of the dying one.
    GameItemCtrl::PlaceShapeCtrl = nullptr;
    old->GetNode().Destroy();
  }
  GameItemCtrl::PlaceShapeCtrl = PlaceShapeItemCtrl::Show(&board_.GetNode());
}

void BlockPresenter::SpriteGreyed(const GreyTarget& target, double delaySeconds) {
  if (Tray() == nullptr) return;
  ShapeBlockItemCtrl* block = nullptr;
  if (target.onBoard) {
    block = BlockAt(target.cell);
  } else if (ShapeItemCtrl* shape = Tray()->FindShape(target.shapeId)) {
    block = shape->BlockAt(static_cast<std::size_t>(target.blockIndex));
  }
  if (block == nullptr) return;
  // Owned by the tray: a new game cancels a greying still under way.
  engine::MainScheduler().After(delaySeconds, Tray(), [h = block->GetNode().Handle()] {
    if (engine::Node* node = h.Get()) node->SetGrey(true);
  });
}

void BlockPresenter::GuideWidgetShown(int shapeId, int step) {
  GuideWidgetCtrl::Show(shapeId, step);
}

void BlockPresenter::GuideWidgetHidden() {
  GuideWidgetCtrl::Hide();
}

}  // namespace gb::block
