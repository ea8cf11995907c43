/*
 * Keeps the shapes of one game findable by id and links them to the rules. ShowShape records a
 * node handle per shape id, and FindShape, DestroyShape and the pick methods work through that
 * map. Bus events are passed to the rules' tray of the current game. Show opens the item and then
 * calls Init, which registers the listeners; enabling and disabling attach and detach them and
 * mark the start and end of the game for the host.
 */
#include "games/block/screen/PlaceShapeItemCtrl.h"

#include "core/EventDefs.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/rules/ShapeTray.h"
#include "games/block/screen/BlockServices.h"
#include "games/block/screen/BusPayloads.h"
#include "games/block/screen/GameItemCtrl.h"
#include "games/block/screen/ShapeBlockItemCtrl.h"
#include "games/block/screen/ShapeItemCtrl.h"
#include "games/block/screen/UIDefs.h"
#include "persistence/CookieDefs.h"

namespace gb {
namespace {

// Null while there is no game or its board does not exist yet; the event handlers below then drop
// the event.
block::ShapeTray* RulesTray() {
  GameItemCtrl* game = GameItemCtrl::GameCtrl.Get();
  return game != nullptr && game->HasBoard() ? &game->Board().Tray() : nullptr;
}

}  // namespace

PlaceShapeItemCtrl* PlaceShapeItemCtrl::Show(engine::Node* parentAnchor) {
  auto* tray = UIManager::Inst().OpenItem<PlaceShapeItemCtrl>(UIDefs::PlaceShapeItem, parentAnchor);
  if (tray != nullptr) tray->Init();
  return tray;
}

void PlaceShapeItemCtrl::Init() {
  GetNode().SetName("PlaceShapeItem");
  listeners_.Add(std::string(BlockEventDefs::EventPropTimes), this,
                 &PlaceShapeItemCtrl::OnEventPropTimes);
  listeners_.Add(std::string(BlockEventDefs::EventAddShapeBlock), this,
                 &PlaceShapeItemCtrl::OnEventAddShapeBlock);
  listeners_.Add(std::string(BlockEventDefs::EventUseBomb), this,
                 &PlaceShapeItemCtrl::OnEventUseBomb);
  // An item that is already active gets its new listeners attached here; otherwise OnEnable does
  // it later.
  if (IsActive()) listeners_.Attach();
}

ShapeItemCtrl* PlaceShapeItemCtrl::ShowShape(const block::ShapeData& data, block::ShapeType type,
                                             int slot) {
  ShapeItemCtrl* shape = ShapeItemCtrl::Show(&GetNode(), data, type, slot);
  // A handle is stored rather than a pointer, so FindShape can notice that the node has gone.
  // Showing the same id again replaces the earlier handle.
  if (shape != nullptr) shapes_[data.ShapeId] = shape->GetNode().Handle();
  return shape;
}

ShapeItemCtrl* PlaceShapeItemCtrl::FindShape(int shapeId) const {
  auto it = shapes_.find(shapeId);
  if (it == shapes_.end()) return nullptr;
  engine::Node* node = it->second.Get();
  // An entry can outlive its node, so an empty handle and a node marked as destroyed both give
  // null, just like an unknown id.
  return node != nullptr && !node->IsDestroyed() ? node->Get<ShapeItemCtrl>() : nullptr;
}

void PlaceShapeItemCtrl::DestroyShape(int shapeId) {
  if (ShapeItemCtrl* shape = FindShape(shapeId)) shape->GetNode().Destroy();
  // Erased even when the node was already gone, which also clears out a stale entry.
  shapes_.erase(shapeId);
}

ShapeItemCtrl* PlaceShapeItemCtrl::PickedShape() const {
  ShapeItemCtrl* shape = picked_ != 0 ? FindShape(picked_) : nullptr;
  // picked_ is just the last id picked, with 0 for none. The shape's own flag decides, because a
  // shape can be let go without picked_ being reset.
  return shape != nullptr && shape->IsPicked() ? shape : nullptr;
}

void PlaceShapeItemCtrl::PickShape(int shapeId) {
  if (picked_ != shapeId) {
    // PickedShape reads picked_, so the old shape must be released before the new id is stored.
    // With 3 picked, PickShape(5) calls SetPicked(false) on shape 3 and then stores 5. The flag of
    // the new shape is not set here.
    if (ShapeItemCtrl* old = PickedShape()) old->SetPicked(false);
  }
  picked_ = shapeId;
}

ShapeBlockItemCtrl* PlaceShapeItemCtrl::RestoreBlock(const block::ShapeBlockData& data) {
  auto* item = UIManager::Inst().OpenItem<ShapeBlockItemCtrl>(UIDefs::ShapeBlockItem, &GetNode());
  if (item != nullptr) item->InitRestored(data);
  return item;
}

bool PlaceShapeItemCtrl::HaveBomb(const engine::Node& shapeItem) {
  for (const auto& child : shapeItem.Children()) {
    if (child->Name() == "BombItem" && !child->IsDestroyed()) return true;
  }
  return false;
}

void PlaceShapeItemCtrl::RestoreColours() {
  for (const auto& child : GetNode().Children()) {
    // Skips the marked shape together with its blocks, so the whole shape keeps its present look.
    if (HaveBomb(*child)) continue;
    child->SetGrey(false);
    for (const auto& block : child->Children()) block->SetGrey(false);
  }
}

void PlaceShapeItemCtrl::OnEventPropTimes(PropType type, GetRewardType rewardType) {
  if (block::ShapeTray* tray = RulesTray()) tray->OnEventPropTimes(type, rewardType);
}

void PlaceShapeItemCtrl::OnEventAddShapeBlock(const Vector3& pos) {
  if (block::ShapeTray* tray = RulesTray()) tray->OnEventAddShapeBlock(block::ToCell(pos));
}

void PlaceShapeItemCtrl::OnEventUseBomb(int shapeId) {
  if (block::ShapeTray* tray = RulesTray()) tray->OnEventUseBomb(shapeId);
}

void PlaceShapeItemCtrl::OnEnable() {
  listeners_.Attach();
  // The flag pairs the calls to the host: a second enable without a disable between them does not
  // report another start.
  if (!started_) {
    started_ = true;
    block::ServicesOf(GetNode()).GameStart();
  }
}

void PlaceShapeItemCtrl::OnDisable() {
  listeners_.Detach();
  block::StoreOf(GetNode()).SetString(CookieDefs::lastGame, "1");
  if (started_) {
    started_ = false;
    block::ServicesOf(GetNode()).GameEnd();
  }
}

void PlaceShapeItemCtrl::OnDestroy() {
  listeners_.Clear();
  // The shared pointer is cleared only if it still names this tray, so destroying an old tray late
  // does not wipe out a newer one.
  if (GameItemCtrl::PlaceShapeCtrl == this) GameItemCtrl::PlaceShapeCtrl = nullptr;
}

}  // namespace gb
