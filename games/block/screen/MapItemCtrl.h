#pragma once
// The board's 100 cell backgrounds (which also show the drop shadow) and the taps that use an
// armed prop: a hammer on an occupied cell, an added square on an empty one.
#include <array>

#include "core/BusListeners.h"
#include "engine/scene/TouchHandler.h"
#include "games/block/rules/PropCounts.h"
#include "ui/manager/UIItem.h"

namespace engine {
class DragArea;
}

namespace gb {

class BlockItemCtrl;

class MapItemCtrl : public UIItem {
 public:
  static MapItemCtrl* Show(engine::Node* parentAnchor);

  void Init();
  // The prop the board is armed with (None when not armed).
  PropType ArmedProp() const { return armed_.Armed(); }
  // A press on the board at a world point: uses the armed prop on that cell, or drops the shape
  // picked by a tap there.
  void OnBoardPress(engine::Vec2 world);
  void HidePropUseWindow();

  const ComponentPathTable* ComponentPaths() const override;

  engine::Node* Cells = nullptr;
  engine::DragArea* Touch = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnEventPropTimes(PropType type, GetRewardType rewardType);
  void PlacePickedShape(engine::Vec2 world);

  block::ArmedProp armed_;
  BusListeners listeners_;
  bool initialised_ = false;
};
GB_REGISTER_CLASS(MapItemCtrl, ::gb::UIAttribute("Tetris", "Game/MapItem"));

}  // namespace gb
