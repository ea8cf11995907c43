#pragma once
// The block puzzle's events as calls. Every event the rules raise is a call here, made after the
// rules' own classes have handled it (the board and the tray are wired to each other directly);
// the screen raises the named bus event for everyone else. A handler must not call back into the
// rules: like a bus listener it queues what it wants to do, because the rules may be halfway
// through a drop. Overrides are optional.
#include <optional>
#include <string>
#include <vector>

#include "games/block/rules/Cell.h"
#include "games/block/rules/ShapeData.h"

namespace gb::block {

class BlockEvents {
 public:
  virtual ~BlockEvents() = default;

  // "EventPlaceShape": a shape is being stored on the board (drop, Add prop, tutorial).
  virtual void EventPlaceShape(const PlaceShapeData& /*data*/) {}
  // "EventUpdateScore": points of one drop, shown at pos; only once the tutorial is over.
  virtual void EventUpdateScore(Cell /*pos*/, int /*points*/) {}
  // "EventClearUpEffect": one drop completed two or more lines.
  virtual void EventClearUpEffect(int /*lines*/) {}
  // "EventPlaceShapeAfter": the drop and its clearing wave are complete.
  virtual void EventPlaceShapeAfter(const PlaceShapeData& /*data*/) {}
  // "EventUpdateShapeEmoji": empty cells after a drop or a hammer (faces look worried at
  // Config::DangerCount or fewer).
  virtual void EventUpdateShapeEmoji(int /*emptyCells*/) {}
  // "EventShowShadow": the cells a dragged shape would take, or nullopt to clear the shadow.
  virtual void EventShowShadow(const std::optional<std::vector<Cell>>& /*cells*/,
                               const std::string& /*shadowSprite*/) {}
  // "EventRemoveEffect": the hammer strikes the cell.
  virtual void EventRemoveEffect(Cell /*cell*/) {}
  // "EventAddEffect": the Add prop puts a square on the cell.
  virtual void EventAddEffect(Cell /*cell*/) {}
  // "EventBomb": a waiting shape is marked as not fitting (true) or fits again (false).
  virtual void EventBomb(int /*shapeId*/, bool /*show*/) {}
  // "EventGameOver": no waiting shape fits; the greying has finished.
  virtual void EventGameOver() {}
  // "EventRestartGame": the tutorial is over; its handlers start a new game
  // (BlockBoard::ResetGame among them).
  virtual void EventRestartGame() {}
};

}  // namespace gb::block
