#pragma once
// The tray of one game: the waiting shapes, and under it also the dropped shapes and the blocks of
// a continued game, so that a new game clears all of them with the tray. It passes the props'
// and the bomb's events to the rules' tray and tells the host when a game starts and ends.
#include <map>

#include "core/BusListeners.h"
#include "core/Vector3.h"
#include "engine/scene/NodeHandle.h"
#include "games/block/rules/ShapeData.h"
#include "ui/manager/UIItem.h"

namespace gb {

class ShapeItemCtrl;
class ShapeBlockItemCtrl;

class PlaceShapeItemCtrl : public UIItem {
 public:
  static PlaceShapeItemCtrl* Show(engine::Node* parentAnchor);

  void Init();

  ShapeItemCtrl* ShowShape(const block::ShapeData& data, block::ShapeType type, int slot);
  ShapeItemCtrl* FindShape(int shapeId) const;
  void DestroyShape(int shapeId);
  ShapeBlockItemCtrl* RestoreBlock(const block::ShapeBlockData& data);
  // Normal colours on everything under the tray, except the shapes with a bomb marker.
  void RestoreColours();
  // Whether a shape object carries a bomb marker.
  static bool HaveBomb(const engine::Node& shapeItem);

  // The shape picked by a tap, waiting for a tap on the board (see ShapeItemCtrl); null if none.
  ShapeItemCtrl* PickedShape() const;
  // Picks `shapeId`, letting go of any other picked shape.
  void PickShape(int shapeId);

  void OnEventPropTimes(PropType type, GetRewardType rewardType);
  void OnEventAddShapeBlock(const Vector3& pos);
  void OnEventUseBomb(int shapeId);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::map<int, engine::NodeHandle> shapes_;
  int picked_ = 0;
  BusListeners listeners_;
  bool started_ = false;  // the host has been told the game started
};
GB_REGISTER_CLASS(PlaceShapeItemCtrl, ::gb::UIAttribute("Tetris", "Game/PlaceShapeItem"));

}  // namespace gb
