/*
 * Draws one board cell's background and switches it between empty and shadowed. Show opens the
 * item and Init places it, then subscribes it to EventShowShadow, which carries the whole shadow;
 * the cell looks for itself in that list. The subscription is attached while the item is enabled
 * and detached while it is disabled.
 */
#include "games/block/screen/BlockItemCtrl.h"

#include <algorithm>

#include "core/EventDefs.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/screen/BlockLook.h"
#include "games/block/screen/UIDefs.h"

namespace gb {

BlockItemCtrl* BlockItemCtrl::Show(engine::Node* parentAnchor, BlockItemData data) {
  auto* cell = UIManager::Inst().OpenItem<BlockItemCtrl>(UIDefs::BlockItem, parentAnchor);
  if (cell != nullptr) cell->Init(data);
  return cell;
}

const ComponentPathTable* BlockItemCtrl::ComponentPaths() const {
  static const auto table = ComponentPathTable::Of<BlockItemCtrl>({
      {&BlockItemCtrl::Renderer, ""},
  });
  return &table;
}

// May be called again to move the item to another cell: name, position and look are set anew, but
// the listener is added just once.
void BlockItemCtrl::Init(BlockItemData data) {
  pos = {data.X, data.Y};
  GetNode().SetName("BlockItem_" + std::to_string(data.X) + "_" + std::to_string(data.Y));
  GetNode().SetPosition({static_cast<float>(data.X), static_cast<float>(data.Y)});
  ShowEmpty();
  if (!initialised_) {
    initialised_ = true;
    listeners_.Add(std::string(BlockEventDefs::EventShowShadow), this,
                   &BlockItemCtrl::OnEventShowShadow);
    // An OnEnable that ran before Init skipped attaching because initialised_ was still false, so
    // an item that is already active attaches here.
    if (IsActive()) listeners_.Attach();
  }
}

void BlockItemCtrl::OnEnable() {
  if (initialised_) listeners_.Attach();
}

// Detaching keeps the registration, so the next OnEnable can attach it again; OnDestroy clears it
// for good.
void BlockItemCtrl::OnDisable() {
  listeners_.Detach();
}

void BlockItemCtrl::OnDestroy() {
  listeners_.Clear();
}

void BlockItemCtrl::OnEventShowShadow(const block::ShadowCells& lstPos,
                                      const std::string& shadowSprite) {
  const bool mine = std::any_of(lstPos.begin(), lstPos.end(),
                                [this](const Vector3& p) { return block::ToCell(p) == pos; });
  if (!mine || shadowSprite.empty()) {
    // Most cells are not part of a shadow when the event comes, so the reset is done just for one
    // that was showing it.
    if (showsShadow_) ShowEmpty();
    return;
  }
  showsShadow_ = true;
  if (Renderer == nullptr) return;
  Renderer->SetTexture(block::SpritePath(shadowSprite));
  Renderer->SetColor({255, 255, 255, 128});
  Renderer->SetEnabled(true);
}

void BlockItemCtrl::ShowEmpty() {
  showsShadow_ = false;
  if (Renderer == nullptr) return;
  Renderer->SetTexture(block::SpritePath(block::kEmptyCellSprite));
  Renderer->SetColor({255, 255, 255, 255});
  // The board's picture draws every empty cell at once, which spares a hundred pictures a frame.
  Renderer->SetEnabled(false);
}

}  // namespace gb
