/*
 * Forwards each rule event to the shared EventManager under its BlockEventDefs or EventDefs name,
 * turning board cells into Vector3 payloads on the way. All of them are dispatched within the call
 * except EventRestartGame, which goes through the main scheduler. The relay keeps no state of its
 * own, but it owns that scheduled task.
 */
#include "games/block/screen/BlockEventRelay.h"

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/screen/BusPayloads.h"

namespace gb::block {
namespace {

EventManager& Bus() {
  return EventManager::Inst();
}

}  // namespace

// Drops a restart that is still waiting, so it isn't raised after the relay has gone.
BlockEventRelay::~BlockEventRelay() {
  engine::MainScheduler().CancelOwner(this);
}

void BlockEventRelay::EventPlaceShape(const PlaceShapeData& data) {
  Bus().DispatchEvent(BlockEventDefs::EventPlaceShape, data);
}

void BlockEventRelay::EventUpdateScore(Cell pos, int points) {
  Bus().DispatchEvent(BlockEventDefs::EventUpdateScore, ToVector3(pos), points);
}

void BlockEventRelay::EventClearUpEffect(int lines) {
  Bus().DispatchEvent(BlockEventDefs::EventClearUpEffect, lines);
}

void BlockEventRelay::EventPlaceShapeAfter(const PlaceShapeData& data) {
  Bus().DispatchEvent(BlockEventDefs::EventPlaceShapeAfter, data);
}

void BlockEventRelay::EventUpdateShapeEmoji(int emptyCells) {
  Bus().DispatchEvent(BlockEventDefs::EventUpdateShapeEmoji, emptyCells);
}

void BlockEventRelay::EventShowShadow(const std::optional<std::vector<Cell>>& cells,
                                      const std::string& shadowSprite) {
  // No cells and an empty vector both go out as an empty list. BlockItemCtrl takes that as the
  // sign to remove its shadow.
  ShadowCells list;
  if (cells) {
    for (Cell c : *cells) list.push_back(ToVector3(c));
  }
  Bus().DispatchEvent(BlockEventDefs::EventShowShadow, list, shadowSprite);
}

void BlockEventRelay::EventRemoveEffect(Cell cell) {
  Bus().DispatchEvent(BlockEventDefs::EventRemoveEffect, ToVector3(cell));
}

void BlockEventRelay::EventAddEffect(Cell cell) {
  Bus().DispatchEvent(BlockEventDefs::EventAddEffect, ToVector3(cell));
}

void BlockEventRelay::EventBomb(int shapeId, bool show) {
  Bus().DispatchEvent(BlockEventDefs::EventBomb, shapeId, show);
}

void BlockEventRelay::EventGameOver() {
  Bus().DispatchEvent(BlockEventDefs::EventGameOver);
}

void BlockEventRelay::EventRestartGame() {
  // Even with a delay of 0 the dispatch is left to the scheduler. Passing this as the owner is
  // what lets the destructor cancel it.
  engine::MainScheduler().After(0, this, [] { Bus().DispatchEvent(EventDefs::EventRestartGame); });
}

}  // namespace gb::block
