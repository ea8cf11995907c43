/*
 * Fills the board with its cell items and decides what a press on it means. Init wires the touch
 * area to OnBoardPress, which reads armed_: an armed prop acts on the pressed cell, otherwise the
 * press goes to the shape picked in the tray. The armed state comes from the EventPropTimes
 * listener, attached only while the item is enabled.
 */
#include "games/block/screen/MapItemCtrl.h"

#include "core/EventDefs.h"
#include "engine/scene/DragArea.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/screen/BlockItemCtrl.h"
#include "games/block/screen/BusPayloads.h"
#include "games/block/screen/GameItemCtrl.h"
#include "games/block/screen/PlaceShapeItemCtrl.h"
#include "games/block/screen/ShapeItemCtrl.h"
#include "games/block/screen/UIDefs.h"

namespace gb {

MapItemCtrl* MapItemCtrl::Show(engine::Node* parentAnchor) {
  auto* map = UIManager::Inst().OpenItem<MapItemCtrl>(UIDefs::MapItem, parentAnchor);
  if (map != nullptr) map->Init();
  return map;
}

const ComponentPathTable* MapItemCtrl::ComponentPaths() const {
  static const auto table = ComponentPathTable::Of<MapItemCtrl>({
      {&MapItemCtrl::Cells, "Cells"},
      {&MapItemCtrl::Touch, "Touch"},
  });
  return &table;
}

void MapItemCtrl::Init() {
  if (initialised_) return;
  initialised_ = true;
  engine::Node* parent = Cells != nullptr ? Cells : &GetNode();
  for (int x = 0; x < block::kBoardSize; ++x) {
    for (int y = 0; y < block::kBoardSize; ++y) BlockItemCtrl::Show(parent, {x, y});
  }
  if (Touch != nullptr) {
    Touch->onPress = [this](const engine::TouchEvent& e) { OnBoardPress(e.world); };
  }
  listeners_.Add(std::string(BlockEventDefs::EventPropTimes), this, &MapItemCtrl::OnEventPropTimes);
  // OnEnable does nothing before Init, so an item that is already active has to attach its
  // listener here.
  if (IsActive()) listeners_.Attach();
}

void MapItemCtrl::OnEnable() {
  if (initialised_) listeners_.Attach();
}

void MapItemCtrl::OnDisable() {
  listeners_.Detach();
}

void MapItemCtrl::OnDestroy() {
  listeners_.Clear();
}

void MapItemCtrl::OnEventPropTimes(PropType type, GetRewardType /*rewardType*/) {
  armed_.OnEventPropTimes(type);
}

void MapItemCtrl::OnBoardPress(engine::Vec2 world) {
  GameItemCtrl* game = GameItemCtrl::GameCtrl.Get();
  if (game == nullptr || !game->HasBoard()) return;
  // An armed prop takes the press even if a shape is picked; the shape gets it only with no prop
  // armed.
  if (armed_.Armed() == PropType::None) {
    PlacePickedShape(world);
    return;
  }
  const block::Cell cell = block::CellAt(world.x, world.y);
  switch (armed_.OnPress(cell, game->Board())) {
    case block::ArmedAction::Hammer:
      game->Board().PropRemove(cell);
      HidePropUseWindow();
      break;
    case block::ArmedAction::AddBlock:
      // The square is not added here: the tray item listens for this event and passes the cell to
      // the rules' tray.
      EventManager::Inst().DispatchEvent(BlockEventDefs::EventAddShapeBlock,
                                         block::ToVector3(cell));
      HidePropUseWindow();
      break;
    case block::ArmedAction::None:
      break;
  }
}

void MapItemCtrl::PlacePickedShape(engine::Vec2 world) {
  // An open window of whatever kind blocks the drop, and the shape stays picked.
  if (UIManager::Inst().HasOpenWindow() || GameItemCtrl::PlaceShapeCtrl == nullptr) return;
  if (ShapeItemCtrl* shape = GameItemCtrl::PlaceShapeCtrl->PickedShape())
    shape->PlaceAtPoint(world);
}

void MapItemCtrl::HidePropUseWindow() {
  UIManager::Inst().CloseUI(gb::UIType::Window, UIDefs::PropUseWindow);
}

}  // namespace gb
