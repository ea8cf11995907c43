#pragma once
// Raises the block puzzle's rule events on the box's bus, where the screens listen.
#include "engine/time/Scheduler.h"
#include "games/block/rules/BlockEvents.h"

namespace gb::block {

class BlockEventRelay final : public BlockEvents {
 public:
  BlockEventRelay() = default;
  ~BlockEventRelay() override;
  BlockEventRelay(const BlockEventRelay&) = delete;
  BlockEventRelay& operator=(const BlockEventRelay&) = delete;

  void EventPlaceShape(const PlaceShapeData& data) override;
  void EventUpdateScore(Cell pos, int points) override;
  void EventClearUpEffect(int lines) override;
  void EventPlaceShapeAfter(const PlaceShapeData& data) override;
  void EventUpdateShapeEmoji(int emptyCells) override;
  void EventShowShadow(const std::optional<std::vector<Cell>>& cells,
                       const std::string& shadowSprite) override;
  void EventRemoveEffect(Cell cell) override;
  void EventAddEffect(Cell cell) override;
  void EventBomb(int shapeId, bool show) override;
  void EventGameOver() override;
  // Its listeners start a new game, which the rules must not do from inside their own call:
  // it goes out once the rules have returned.
  void EventRestartGame() override;
};

}  // namespace gb::block
