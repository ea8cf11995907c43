/*
 * Lets the block puzzle be played by keys: OnKey turns key names into picking, moving, dropping
 * and putting back a tray shape, using a prop, or aiming an armed one with a cell cursor. Its
 * result tells the caller whether the key was used up. The held shape is remembered by id and
 * anchor cell and looked up afresh for each action. Picking another shape or pressing a prop key
 * first puts the held one back.
 */
#include "games/block/screen/BlockKeys.h"

#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "games/block/rules/BlockBoard.h"
#include "games/block/rules/ShapeData.h"
#include "games/block/rules/ShapeTray.h"
#include "games/block/screen/BlockLook.h"
#include "games/block/screen/GameItemCtrl.h"
#include "games/block/screen/GamePageCtrl.h"
#include "games/block/screen/MapItemCtrl.h"
#include "games/block/screen/PlaceShapeItemCtrl.h"
#include "games/block/screen/ShapeItemCtrl.h"
#include "ui/manager/UIManager.h"

namespace gb::block {
namespace {

// The helpers below use GameCtrl and PlaceShapeCtrl unchecked, so OnKey asks this before anything
// else.
bool InPlay() {
  return GameItemCtrl::GameCtrl != nullptr && GameItemCtrl::GameCtrl->HasBoard() &&
         GameItemCtrl::PlaceShapeCtrl != nullptr;
}

// The waiting shapes in slot order (a slot may be empty).
std::vector<const TrayShape*> BySlot() {
  // The pointers lead into the tray's own list, so they hold only until that list changes.
  std::vector<const TrayShape*> out(kTraySize, nullptr);
  for (const TrayShape& t : GameItemCtrl::GameCtrl->Board().Tray().DicInitShape())
    out[static_cast<std::size_t>(TraySlot(t.data))] = &t;
  return out;
}

// Up adds to y because row 0 is the bottom one; {0, 0} means the key is no direction.
Cell Step(std::string_view key) {
  if (key == "Left") return {-1, 0};
  if (key == "Right") return {1, 0};
  if (key == "Up") return {0, 1};
  if (key == "Down") return {0, -1};
  return {0, 0};
}

// The anchor moved so that every block of the shape stays on the board.
Cell OnBoard(const ShapeData& shape, Cell anchor) {
  // The extent starts from 0, so the anchor cell itself also stays on the board. Offsets -1..1 on
  // a board of 10 columns limit the anchor to x 1..8.
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const ShapeBlockData& b : shape.LstShapeBlock) {
    minX = std::min(minX, b.X), maxX = std::max(maxX, b.X);
    minY = std::min(minY, b.Y), maxY = std::max(maxY, b.Y);
  }
  return {std::clamp(anchor.x, -minX, kBoardSize - 1 - maxX),
          std::clamp(anchor.y, -minY, kBoardSize - 1 - maxY)};
}

}  // namespace

ShapeItemCtrl* BlockKeys::Held() const {
  if (heldId_ == 0 || !InPlay()) return nullptr;
  return GameItemCtrl::PlaceShapeCtrl->FindShape(heldId_);
}

bool BlockKeys::OnKey(std::string_view key) {
  if (!InPlay()) return false;
  // An armed prop's tip is a window too; the cell cursor goes first.
  if (ArmedKey(key)) return true;
  // A window's buttons are the focus ring's (the shell hands it their keys).
  if (!UIManager::Inst().OpenWindows().empty()) return false;
  if (key == "1" || key == "2" || key == "3") return PickSlot(key[0] - '1');
  // Tab and a pad's right shoulder take the next waiting shape, the left shoulder the one before.
  if (key == "Tab" || key == "PageDown") return PickNext(1);
  if (key == "PageUp") return PickNext(-1);
  // Arrows act only on a held shape; with none held they fall through to PropKey, which declines
  // them.
  if (Held() != nullptr) {
    if (const Cell by = Step(key); by.x != 0 || by.y != 0) {
      Move(by);
      return true;
    }
    if (key == "Return" || key == "Space") return Drop();
    if (key == "Escape") return PutBackHeld();
  }
  return PropKey(key);
}

bool BlockKeys::PickSlot(int slot) {
  const TrayShape* t = BySlot()[static_cast<std::size_t>(slot)];
  if (t == nullptr) return true;  // an empty slot: nothing to pick, but the key was the game's
  ShapeItemCtrl* shape = GameItemCtrl::PlaceShapeCtrl->FindShape(t->data.ShapeId);
  if (shape == nullptr) return true;
  if (shape->ShapeId() == heldId_) return true;
  PutBack();
  return Hold(*shape);
}

bool BlockKeys::PickNext(int way) {
  const std::vector<const TrayShape*> slots = BySlot();
  int from = -1;
  for (int k = 0; k < kTraySize; ++k)
    if (slots[static_cast<std::size_t>(k)] != nullptr &&
        slots[static_cast<std::size_t>(k)]->data.ShapeId == heldId_)
      from = k;
  if (from < 0 && way < 0) from = 0;  // nothing held: the left shoulder starts from the last
  for (int step = 1; step <= kTraySize; ++step) {
    // The added kTraySize keeps the index from going negative, as % keeps the sign: one step back
    // from slot 0 of three gives -1 + 3 = 2. The last step comes round to the starting slot, where
    // a held shape is skipped.
    const int k = ((from + way * step) % kTraySize + kTraySize) % kTraySize;
    if (slots[static_cast<std::size_t>(k)] != nullptr &&
        slots[static_cast<std::size_t>(k)]->data.ShapeId != heldId_)
      return PickSlot(k);
  }
  return true;
}

bool BlockKeys::Hold(ShapeItemCtrl& shape) {
  // The last anchor, moved onto the board, serves only when the scan below finds no place.
  anchor_ = OnBoard(shape.Data(), anchor_);
  // Where it fits, if it fits anywhere: the first place counted from the board's top left.
  const BlockBoard& board = GameItemCtrl::GameCtrl->Board();
  bool found = false;
  for (int y = kBoardSize - 1; y >= 0 && !found; --y) {
    for (int x = 0; x < kBoardSize && !found; ++x) {
      bool free = true;
      for (const Cell c : CellsUnder(shape.Data(), x, y)) free = free && board.IsValidMapPos(c);
      if (free) anchor_ = {x, y}, found = true;
    }
  }
  // The id is set only once HoldAt agrees; otherwise nothing is held, as PickSlot has already put
  // the former shape back, yet the key still counts as used.
  if (!shape.HoldAt(anchor_)) return true;
  heldId_ = shape.ShapeId();
  return true;
}

void BlockKeys::Move(Cell by) {
  ShapeItemCtrl* held = Held();
  if (held == nullptr) return;
  anchor_ = OnBoard(held->Data(), {anchor_.x + by.x, anchor_.y + by.y});
  held->HoldAt(anchor_);
}

bool BlockKeys::Drop() {
  ShapeItemCtrl* held = Held();
  if (held == nullptr) return false;
  // A refused drop keeps the id, so the arrows can move the shape on for another try.
  if (held->DropHeld()) heldId_ = 0;
  return true;
}

bool BlockKeys::PutBackHeld() {
  // Read first, because PutBack clears the id.
  const bool held = Held() != nullptr;
  PutBack();
  return held;
}

void BlockKeys::PutBack() {
  if (ShapeItemCtrl* held = Held()) held->PutBackHeld();
  heldId_ = 0;
}

bool BlockKeys::PropKey(std::string_view key) {
  engine::Node* pageNode = UIManager::Inst().FindLoaded(gb::UIType::Page, "GamePage");
  GamePageCtrl* page = pageNode != nullptr ? pageNode->Get<GamePageCtrl>() : nullptr;
  if (page == nullptr) return false;
  // Checked before PutBack, so a key that belongs to no prop leaves the held shape alone.
  if (key != "R" && key != "H" && key != "A") return false;
  PutBack();
  if (key == "R") page->OnClickUpdate();
  if (key == "H") page->OnClickRemove();
  if (key == "A") page->OnClickAdd();
  return true;
}

bool BlockKeys::ArmedKey(std::string_view key) {
  MapItemCtrl* map = GameItemCtrl::GameCtrl->MapCtrl;
  if (map == nullptr || map->ArmedProp() == PropType::None) {
    // A cursor left over from an armed prop goes at the first key after disarming.
    if (engine::Node* n = cursorNode_.Get()) n->Destroy();
    return false;
  }
  if (const Cell by = Step(key); by.x != 0 || by.y != 0) {
    cursor_ = {std::clamp(cursor_.x + by.x, 0, kBoardSize - 1),
               std::clamp(cursor_.y + by.y, 0, kBoardSize - 1)};
    ShowCursor();
    return true;
  }
  if (key == "Return" || key == "Space") {
    map->OnBoardPress({static_cast<float>(cursor_.x), static_cast<float>(cursor_.y)});
    // A press can leave the prop armed, as a hammer on an empty cell does, and then the cursor
    // stays.
    if (map->ArmedProp() == PropType::None) {
      if (engine::Node* n = cursorNode_.Get()) n->Destroy();
    }
    return true;
  }
  // Other keys only bring the cursor up; false lets OnKey go on with them.
  ShowCursor();
  return false;
}

void BlockKeys::ShowCursor() {
  engine::Node* cursor = cursorNode_.Get();
  if (cursor == nullptr) {
    cursor = GameItemCtrl::GameCtrl->GetNode().CreateChild("KeyCursor");
    cursor->SetSize({1, 1});
    cursor->SetDrawingOrder(kDraggedOrder);
    cursor->SetOpacity(0.6f);
    cursor->Add<engine::Sprite>(SpritePath(BlockFace("1", 1)));
    cursorNode_ = cursor->Handle();
  }
  cursor->SetWorldPosition({static_cast<float>(cursor_.x), static_cast<float>(cursor_.y)});
}

}  // namespace gb::block
