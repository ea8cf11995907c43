/*
 * Carries one shape from the tray to the board and keeps its status in step with its blocks.
 * Touch, a click on the board and the keyboard each turn a waiting shape (Init) into a dragged one
 * (Drag), and their drops meet in Drop, which asks the tray's rules for the cells. A refused drop
 * passes through End while the shape flies home, and a bomb event can take over any shape not yet
 * placed. The position saved at pick-up, origianlPos, is what every way back relies on, so it must
 * be stored before the node moves.
 */
#include "games/block/screen/ShapeItemCtrl.h"

#include <algorithm>
#include <cmath>

#include "core/App.h"
#include "core/EventDefs.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/DragArea.h"
#include "engine/scene/NodeTweens.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/rules/ShapeTray.h"
#include "games/block/screen/BlockLook.h"
#include "games/block/screen/BombItemCtrl.h"
#include "games/block/screen/BombWindowCtrl.h"
#include "games/block/screen/GameItemCtrl.h"
#include "games/block/screen/PlaceShapeItemCtrl.h"
#include "games/block/screen/ShapeBlockItemCtrl.h"
#include "games/block/screen/UIDefs.h"
#include "resources/SoundManager.h"

namespace gb {
namespace {

bool BoardReady() {
  return GameItemCtrl::GameCtrl != nullptr && GameItemCtrl::GameCtrl->HasBoard();
}

// Dereferences the game item unchecked, so callers need BoardReady to hold first.
block::BlockBoard& Board() {
  return GameItemCtrl::GameCtrl->Board();
}

void PlayTetrisSound(std::string_view name) {
  SoundManager::Inst().PlaySound("Tetris", name);
}

}  // namespace

ShapeItemCtrl* ShapeItemCtrl::Show(engine::Node* parentAnchor, const block::ShapeData& data,
                                   block::ShapeType type, int slot) {
  auto* shape = UIManager::Inst().OpenItem<ShapeItemCtrl>(UIDefs::ShapeItem, parentAnchor);
  if (shape != nullptr) shape->Init(data, type, slot);
  return shape;
}

const ComponentPathTable* ShapeItemCtrl::ComponentPaths() const {
  static const auto table = ComponentPathTable::Of<ShapeItemCtrl>({
      {&ShapeItemCtrl::Collider, ""},
  });
  return &table;
}

void ShapeItemCtrl::Init(const block::ShapeData& data, block::ShapeType type, int slot) {
  shapeData = data;
  slot_ = slot;
  isOffsetX = data.XCount % 2 == 0;
  isOffsetY = data.YCount % 2 == 0;
  engine::Node& node = GetNode();
  node.SetName("ShapeItem");
  for (const block::ShapeBlockData& b : data.LstShapeBlock) {
    auto* item = ShapeBlockItemCtrl::Show(&node, b);
    // A block that could not be opened still gets an empty handle, which keeps the list's indexes
    // equal to those of the shape's block data.
    LstShapeBlock.push_back(item != nullptr ? item->GetNode().Handle() : engine::NodeHandle{});
  }
  dragOffset = {0, App::Inst().DragOffetY, 10};
  const std::string colour = data.LstShapeBlock.empty() ? "1" : data.LstShapeBlock[0].BlockId;
  shadowSprite = block::BlockFace(colour, 1);
  WireTouches();

  // Type None is a waiting tray shape. The other types start already placed at the position in
  // their data, at full size and closed to touches.
  if (type == block::ShapeType::None) {
    node.SetPosition(SlotPosition());
    node.SetScale(block::TrayScale(shapeData));
    shapeStatus = ShapeStatus::Init;
    SetOrder(shapeStatus);
  } else {
    node.SetPosition({data.Pos.x, data.Pos.y});
    node.SetScale(1.0f);
    SetPlaced(type == block::ShapeType::Guide);
  }
  origianlPos = {node.Position().x, node.Position().y, 0};
  // OnEnable attaches the listeners only once this is set, so nothing is attached before the bomb
  // handler has been added.
  initialised_ = true;
  listeners_.Add(std::string(BlockEventDefs::EventBomb), this, &ShapeItemCtrl::OnEventBomb);
  listeners_.Attach();
}

void ShapeItemCtrl::WireTouches() {
  if (Collider == nullptr) return;
  Collider->onPress = [this](const engine::TouchEvent& e) { OnPress(e.design); };
  Collider->onDrag = [this](const engine::TouchEvent& e) { OnDrag(e.design); };
  Collider->onRelease = [this](const engine::TouchEvent& e) { OnRelease(e.design); };
  Collider->onCancel = [this] { OnCancel(); };
}

// The slot indexes the table directly, so it must be a valid tray slot whenever a shape of type
// None is set up.
engine::Vec2 ShapeItemCtrl::SlotPosition() const {
  return {block::kTraySlotX[static_cast<std::size_t>(slot_)], block::kTraySlotY};
}

void ShapeItemCtrl::SetOrder(ShapeStatus status) {
  int order = block::kWaitingOrder;
  if (status == ShapeStatus::Place) order = block::kPlacedOrder;
  if (status == ShapeStatus::Drag) {
    order = BoardReady() && !GameItemCtrl::GameCtrl->IsEndNewGuide() ? block::kGuideDraggedOrder
                                                                     : block::kDraggedOrder;
  }
  GetNode().SetDrawingOrder(order);
}

void ShapeItemCtrl::OnPress(engine::Vec2 design) {
  if (UIManager::Inst().HasOpenWindow() || shapeStatus != ShapeStatus::Init) return;
  // The release needs to know whether this press began on a picked shape, and the next line clears
  // that flag, so it is copied first.
  wasPicked_ = picked_;
  if (picked_) SetPicked(false);
  pressDesign_ = design;
  moved_ = 0;
  engine::Node& node = GetNode();
  origianlPos = {node.Position().x, node.Position().y, 0};
  // Must follow SetPicked(false), which sets the tray scale while the status is still Init.
  node.SetScale(1.0f);
  shapeStatus = ShapeStatus::Drag;
  ShapeStatusChange();
  MoveToDragPoint(design);
}

void ShapeItemCtrl::OnDrag(engine::Vec2 design) {
  if (UIManager::Inst().HasOpenWindow() || shapeStatus != ShapeStatus::Drag) return;
  // Keeps the farthest distance from the press point, not the last one: 30 units out and back to
  // the start still counts as 30, above the slop of 24, and is no tap.
  moved_ = std::max(moved_, std::hypot(design.x - pressDesign_.x, design.y - pressDesign_.y));
  MoveToDragPoint(design);
}

void ShapeItemCtrl::MoveToDragPoint(engine::Vec2 design) {
  engine::Node& node = GetNode();
  engine::Camera2D* camera = node.WorldCamera();
  // The offset is added in design units, before the camera turns the point into world units, so
  // the lift above the finger does not depend on the camera's scale.
  const engine::Vec2 raised{design.x + dragOffset.x, design.y + dragOffset.y};
  const engine::Vec2 w = camera != nullptr ? camera->ScreenToWorld(raised) : raised;
  const block::Point3 anchor = block::DragAnchor(shapeData, w.x, w.y);
  node.SetWorldPosition({anchor.x, anchor.y});
  if (BoardReady()) Board().ShowShadow(CellsUnderBlocks(), shadowSprite);
}

// Reads the node's present position, so the node has to be moved before the cells are asked for.
std::vector<block::Cell> ShapeItemCtrl::CellsUnderBlocks() const {
  const engine::Vec2 at = GetNode().WorldPosition();
  return block::CellsUnder(shapeData, at.x, at.y);
}

void ShapeItemCtrl::OnRelease(engine::Vec2 design) {
  // OnPress ignores a marked shape, so its release arrives here without a drag and opens the bomb
  // window if the tray allows it.
  if (shapeStatus == ShapeStatus::Bomb) {
    if (BoardReady() && Board().Tray().CanTouchProp()) BombWindowCtrl::Show(ShapeId());
    return;
  }
  if (shapeStatus != ShapeStatus::Drag || !BoardReady()) return;
  moved_ = std::max(moved_, std::hypot(design.x - pressDesign_.x, design.y - pressDesign_.y));
  // A 10 unit move with every cell under the shape free goes on to Drop; the same move with one
  // cell taken is a tap.
  if (moved_ < kTapSlop && !ShadowShows()) {
    // A tap, not a drag: back into the slot at once, picked (or let go when it was picked). A
    // short release with the shadow showing is a drop: the player sees where the shape goes.
    Board().ShowShadow({}, shadowSprite);
    engine::Node& node = GetNode();
    node.SetPosition({origianlPos.x, origianlPos.y});
    node.SetScale(block::TrayScale(shapeData));
    shapeStatus = ShapeStatus::Init;
    ShapeStatusChange();
    // The press already cleared the pick, so this picks a shape that was not picked and does
    // nothing for one that was. The status is Init again by now, which lets SetPicked enlarge it.
    SetPicked(!wasPicked_);
    return;
  }
  Drop();
}

bool ShapeItemCtrl::ShadowShows() const {
  if (!BoardReady()) return false;
  const std::vector<block::Cell> cells = CellsUnderBlocks();
  return std::all_of(cells.begin(), cells.end(),
                     [](block::Cell c) { return Board().IsValidMapPos(c); });
}

void ShapeItemCtrl::SetPicked(bool picked) {
  if (picked == picked_) return;
  picked_ = picked;
  // The placing control is told only about a pick, not about letting go.
  if (picked && GameItemCtrl::PlaceShapeCtrl != nullptr) {
    GameItemCtrl::PlaceShapeCtrl->PickShape(ShapeId());
  }
  // Only a waiting shape is rescaled: a tray scale of 0.6 becomes 0.72 when picked. A dragged
  // shape keeps its full size.
  if (shapeStatus == ShapeStatus::Init) {
    GetNode().SetScale(picked ? block::TrayScale(shapeData) * 1.2f : block::TrayScale(shapeData));
  }
}

void ShapeItemCtrl::PlaceAtPoint(engine::Vec2 world) {
  if (shapeStatus != ShapeStatus::Init || !BoardReady()) return;
  SetPicked(false);
  engine::Node& node = GetNode();
  // Saved as in OnPress, so that a refused drop has a slot to fly back to.
  origianlPos = {node.Position().x, node.Position().y, 0};
  node.SetScale(1.0f);
  shapeStatus = ShapeStatus::Drag;
  ShapeStatusChange();
  const block::Point3 anchor = block::DragAnchor(shapeData, world.x, world.y);
  node.SetWorldPosition({anchor.x, anchor.y});
  Drop();
}

// Callers must have checked BoardReady and set the status to Drag. An accepted drop changes
// nothing more here; SetPlaced makes the shape a placed one.
void ShapeItemCtrl::Drop() {
  // Snapped first, so the cells asked for are the ones the blocks are drawn on.
  engine::Node& node = GetNode();
  const engine::Vec2 at = node.WorldPosition();
  const block::Cell snapped = block::CellAt(at.x, at.y);
  node.SetWorldPosition({static_cast<float>(snapped.x), static_cast<float>(snapped.y)});
  const std::vector<block::Cell> cells = CellsUnderBlocks();
  if (Board().Tray().TryDrop(ShapeId(), cells) != block::DropResult::Placed) FailDrop();
}

void ShapeItemCtrl::OnCancel() {
  if (shapeStatus == ShapeStatus::Drag) FailDrop();
}

void ShapeItemCtrl::FailDrop() {
  PlayTetrisSound("error");
  if (BoardReady()) Board().ShowShadow({}, shadowSprite);
  // End keeps OnPress and OnDrag from taking hold of the shape in flight. No status event is sent,
  // so the blocks and the drawing order stay as they were during the drag until the shape lands.
  shapeStatus = ShapeStatus::End;
  FlyBack();
}

void ShapeItemCtrl::FlyBack() {
  engine::Node& node = GetNode();
  const engine::Vec2 home{origianlPos.x, origianlPos.y};
  engine::RunTween(
      node, engine::tw::Sequence({
                engine::MoveTo(node, home, block::kReturnFlightSeconds, engine::Ease::OutQuad),
                engine::tw::Call([this] {
                  // Marked while flying: it lands as a bomb, not as a shape to drag.
                  shapeStatus = HasBomb() ? ShapeStatus::Bomb : ShapeStatus::Init;
                  GetNode().SetScale(block::TrayScale(shapeData));
                  ShapeStatusChange();
                }),
            }));
}

void ShapeItemCtrl::SetPlaced(bool isGuide) {
  // A placed shape takes no more touches.
  if (Collider != nullptr) Collider->SetEnabled(false);
  shapeStatus = ShapeStatus::Place;
  if (!isGuide) PlayTetrisSound("put_on");
  ShapeStatusChange();
}

void ShapeItemCtrl::ShapeStatusChange() {
  SetOrder(shapeStatus);
  // A marked shape keeps the look of a waiting one.
  ShapeStatus told = shapeStatus == ShapeStatus::Bomb ? ShapeStatus::Init : shapeStatus;
  // The event name is built from the shape's id, so a status reaches the listeners for this shape
  // alone.
  EventManager::Inst().DispatchEvent(BlockEventDefs::ShapeStatusEvent(ShapeId()), told);
}

void ShapeItemCtrl::ReturnToSlotAsMarked() {
  engine::Node& node = GetNode();
  // Stops a flight home first; otherwise its tween would go on moving the node and its closing
  // call would set the status again later.
  engine::MainTweens().KillOwner(&node);
  if (BoardReady()) Board().ShowShadow({}, shadowSprite);
  node.SetPosition({origianlPos.x, origianlPos.y});
  node.SetScale(block::TrayScale(shapeData));
  // Leaves the shape as an ordinary waiting one. OnEventBomb sets Bomb afterwards, while
  // PutBackHeld uses this as a plain return.
  shapeStatus = ShapeStatus::Init;
  ShapeStatusChange();
}

void ShapeItemCtrl::OnEventBomb(int shapeId, bool isShow) {
  if (shapeId != ShapeId() || shapeStatus == ShapeStatus::Place) return;
  if (isShow) {
    // A shape in the hand or in flight is put in its slot at once, so the bomb is never shown on a
    // moving shape.
    if (shapeStatus == ShapeStatus::Drag || shapeStatus == ShapeStatus::End) ReturnToSlotAsMarked();
    SetGreyLook(true);
    shapeStatus = ShapeStatus::Bomb;
    // A repeated show event keeps the bomb already there instead of adding a second.
    if (bombCtrl == nullptr) bombCtrl = BombItemCtrl::Show(&GetNode());
  } else {
    SetGreyLook(false);
    if (shapeStatus == ShapeStatus::Bomb) shapeStatus = ShapeStatus::Init;
    if (bombCtrl != nullptr) {
      bombCtrl->GetNode().Destroy();
      bombCtrl = nullptr;
    }
  }
}

void ShapeItemCtrl::SetGreyLook(bool grey) {
  for (const auto& child : GetNode().Children()) {
    if (child->Name() != "BombItem") child->SetGrey(grey);
  }
}

ShapeBlockItemCtrl* ShapeItemCtrl::BlockWithOffset(block::Cell offset) const {
  for (std::size_t i = 0; i < LstShapeBlock.size(); ++i) {
    ShapeBlockItemCtrl* b = BlockAt(i);
    // A bursting block stays in the list until its node goes, so it is skipped here and its offset
    // reads as empty.
    if (b != nullptr && b->GetConfigPosition() == offset && !b->IsDestroying()) return b;
  }
  return nullptr;
}

ShapeBlockItemCtrl* ShapeItemCtrl::BlockAt(std::size_t index) const {
  if (index >= LstShapeBlock.size()) return nullptr;
  // Blocks can be destroyed apart from the shape, so the handle is resolved on each call and a
  // node already destroyed reads as null.
  engine::Node* node = LstShapeBlock[index].Get();
  return node != nullptr && !node->IsDestroyed() ? node->Get<ShapeBlockItemCtrl>() : nullptr;
}

void ShapeItemCtrl::OnEnable() {
  if (initialised_) listeners_.Attach();
}

void ShapeItemCtrl::OnDisable() {
  listeners_.Detach();
}

void ShapeItemCtrl::OnDestroy() {
  listeners_.Clear();
}

bool ShapeItemCtrl::HoldAt(block::Cell anchor) {
  if (!BoardReady()) return false;
  if (shapeStatus != ShapeStatus::Init && shapeStatus != ShapeStatus::Drag) return false;
  engine::Node& node = GetNode();
  // Only the first hold picks the shape up. Later calls find it in Drag and just move it, so the
  // saved slot position is not overwritten by one above the board.
  if (shapeStatus == ShapeStatus::Init) {
    SetPicked(false);
    engine::MainTweens().KillOwner(&node);
    origianlPos = {node.Position().x, node.Position().y, 0};
    node.SetScale(1.0f);
    shapeStatus = ShapeStatus::Drag;
    ShapeStatusChange();
  }
  // The node is drawn higher than the landing place, so the anchor is remembered for DropHeld, and
  // the shadow below is worked out from it rather than from the node.
  heldAt_ = anchor;
  node.SetWorldPosition(
      {static_cast<float>(anchor.x), static_cast<float>(anchor.y) + block::kKeyHeldLift});
  Board().ShowShadow(block::CellsUnder(shapeData, anchor.x, anchor.y), shadowSprite);
  return true;
}

bool ShapeItemCtrl::DropHeld() {
  if (shapeStatus != ShapeStatus::Drag || !BoardReady()) return false;
  for (const block::Cell c : block::CellsUnder(shapeData, heldAt_.x, heldAt_.y)) {
    if (!Board().IsValidMapPos(c)) {
      // The shape stays held after this, so the player can move it to another cell and try again.
      PlayTetrisSound("error");
      return false;
    }
  }
  // Set down from its lift onto the cells its shadow showed.
  GetNode().SetWorldPosition({static_cast<float>(heldAt_.x), static_cast<float>(heldAt_.y)});
  // Drop reads the cells from the node's position, which is why the lift was taken off first. True
  // means the drop was tried; if the rules refuse it, the shape flies back.
  Drop();
  return true;
}

void ShapeItemCtrl::PutBackHeld() {
  if (shapeStatus == ShapeStatus::Drag) ReturnToSlotAsMarked();
}

}  // namespace gb
