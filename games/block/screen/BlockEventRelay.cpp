#include "games/block/screen/BlockEventRelay.h"

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "games/block/screen/BusPayloads.h"

namespace gb::block {
namespace {

EventManager& Bus() {
  return EventManager::Inst();
}

}  // namespace

BlockEventRelay::~BlockEventRelay() {
  engine::MainScheduler().CancelOwner(this);
}

void BlockEventRelay::EventPlaceShape(const PlaceShapeData& data) {
  Bus().DispatchEvent(EventDefs::EventPlaceShape, data);
}

void BlockEventRelay::EventUpdateScore(Cell pos, int points) {
  Bus().DispatchEvent(EventDefs::EventUpdateScore, ToVector3(pos), points);
}

void BlockEventRelay::EventClearUpEffect(int lines) {
  Bus().DispatchEvent(EventDefs::EventClearUpEffect, lines);
}

void BlockEventRelay::EventPlaceShapeAfter(const PlaceShapeData& data) {
  Bus().DispatchEvent(EventDefs::EventPlaceShapeAfter, data);
}

void BlockEventRelay::EventUpdateShapeEmoji(int emptyCells) {
  Bus().DispatchEvent(EventDefs::EventUpdateShapeEmoji, emptyCells);
}

void BlockEventRelay::EventShowShadow(const std::optional<std::vector<Cell>>& cells,
                                      const std::string& shadowSprite) {
  ShadowCells list;
  if (cells) {
    for (Cell c : *cells) list.push_back(ToVector3(c));
  }
  Bus().DispatchEvent(EventDefs::EventShowShadow, list, shadowSprite);
}

void BlockEventRelay::EventRemoveEffect(Cell cell) {
  Bus().DispatchEvent(EventDefs::EventRemoveEffect, ToVector3(cell));
}

void BlockEventRelay::EventAddEffect(Cell cell) {
  Bus().DispatchEvent(EventDefs::EventAddEffect, ToVector3(cell));
}

void BlockEventRelay::EventBomb(int shapeId, bool show) {
  Bus().DispatchEvent(EventDefs::EventBomb, shapeId, show);
}

void BlockEventRelay::EventGameOver() {
  Bus().DispatchEvent(EventDefs::EventGameOver);
}

void BlockEventRelay::EventRestartGame() {
  engine::MainScheduler().After(0, this, [] { Bus().DispatchEvent(EventDefs::EventRestartGame); });
}

}  // namespace gb::block
