#pragma once
// A shape: waiting in the tray at 0.6 of its size, picked up and dragged 160 screen units above
// the finger with its shadow on the cells it would take, dropped on them or flown back to its
// slot; marked with a bomb when it no longer fits. Once dropped its blocks are the board's.
#include <vector>

#include "core/BusListeners.h"
#include "core/Vector3.h"
#include "engine/scene/NodeHandle.h"
#include "engine/scene/TouchHandler.h"
#include "games/block/rules/ShapeData.h"
#include "ui/manager/UIItem.h"

namespace engine {
class DragArea;
}

namespace gb {

class BombItemCtrl;
class ShapeBlockItemCtrl;

class ShapeItemCtrl : public UIItem {
 public:
  static ShapeItemCtrl* Show(engine::Node* parentAnchor, const block::ShapeData& data,
                             block::ShapeType type, int slot);

  void Init(const block::ShapeData& data, block::ShapeType type, int slot);

  // Touches on the shape (also driven directly by tests and the click-to-place mode).
  void OnPress(engine::Vec2 design);
  void OnDrag(engine::Vec2 design);
  void OnRelease(engine::Vec2 design);
  void OnCancel();

  // Click to pick, click to place (for a mouse): a tap on a waiting shape picks it, a tap on the
  // board then drops it with its middle on the tapped point. A tap on a picked shape lets it go.
  bool IsPicked() const { return picked_; }
  void SetPicked(bool picked);
  void PlaceAtPoint(engine::Vec2 world);

  // The rules took the drop: the shape stays where it landed, its blocks are the board's.
  void SetPlaced(bool isGuide);
  void ShapeStatusChange();
  void OnEventBomb(int shapeId, bool isShow);
  void SetGreyLook(bool grey);
  // Keyboard play: the shape held over the board, lifted above `anchor` as a dragged shape is
  // (its shadow shows where it would land), dropped there, or put back in its slot. False when it
  // cannot be held (placed, flying back, marked) or, for the drop, when its cells are not free.
  bool HoldAt(block::Cell anchor);
  bool DropHeld();
  void PutBackHeld();

  ShapeStatus Status() const { return shapeStatus; }
  int ShapeId() const { return shapeData.ShapeId; }
  const block::ShapeData& Data() const { return shapeData; }
  bool HasBomb() const { return bombCtrl != nullptr; }
  // The block with that offset in the shape, or null.
  ShapeBlockItemCtrl* BlockWithOffset(block::Cell offset) const;
  // The cells the blocks would take now: the shape's anchor snapped to a cell, plus the offsets.
  std::vector<block::Cell> CellsUnderBlocks() const;

  const ComponentPathTable* ComponentPaths() const override;

  engine::DragArea* Collider = nullptr;
  Vector3 origianlPos;
  ShapeStatus shapeStatus = ShapeStatus::Init;
  BombItemCtrl* bombCtrl = nullptr;
  std::string shadowSprite;
  Vector3 dragOffset;
  bool isOffsetX = false;
  bool isOffsetY = false;
  block::ShapeData shapeData;
  // Its blocks in block order; a block that has gone (cleared from the board) reads as null.
  std::vector<engine::NodeHandle> LstShapeBlock;
  ShapeBlockItemCtrl* BlockAt(std::size_t index) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void WireTouches();
  void MoveToDragPoint(engine::Vec2 design);
  // Every cell under the shape is free: its shadow is on the board.
  bool ShadowShows() const;
  void FailDrop();
  void FlyBack();
  void ReturnToSlotAsMarked();
  engine::Vec2 SlotPosition() const;
  void SetOrder(ShapeStatus status);

  // Presses that move less than this, and end with no shadow on the board, are taps.
  static constexpr float kTapSlop = 24;

  void Drop();

  int slot_ = 0;
  bool initialised_ = false;
  bool picked_ = false;
  bool wasPicked_ = false;  // picked when the press began
  block::Cell heldAt_;      // where a shape held from the keys would land
  engine::Vec2 pressDesign_;
  float moved_ = 0;
  BusListeners listeners_;
};
GB_REGISTER_CLASS(ShapeItemCtrl, ::gb::UIAttribute("Tetris", "Game/ShapeItem"));

}  // namespace gb
