#pragma once
// The game page's remaining prop uses in one game, and the board's arming for Remove and Add.
#include "core/SharedTypes.h"
#include "games/block/rules/BlockDefs.h"
#include "games/block/rules/Cell.h"

namespace gb::block {

class BlockBoard;
struct TetrisGameData;

struct PropCounts {
  int UpdateTimes = kPropUsesPerGame;
  int RemoveTimes = kPropUsesPerGame;
  int AddTimes = kPropUsesPerGame;

  static PropCounts FromSaved(const TetrisGameData& saved);

  int Count(PropType type) const;
  // A prop can be granted only while uses remain.
  bool CanGrant(PropType type) const { return Count(type) > 0; }
  bool AllUsedUp() const { return UpdateTimes == 0 && RemoveTimes == 0 && AddTimes == 0; }
  // "EventPropTimes": a use paid by advert or coins counts; a free one does not.
  void OnEventPropTimes(PropType type, GetRewardType rewardType);
  // The board keeps a copy for the saved game.
  void MirrorTo(BlockBoard& board) const;
};

// What a press on the board does while the Remove or Add prop is armed.
enum class ArmedAction { None, Hammer, AddBlock };

class ArmedProp {
 public:
  // A granted Remove or Add arms the board; other props leave it as it is.
  void OnEventPropTimes(PropType type);
  PropType Armed() const { return propType_; }
  // Hammer on an occupied cell, Add on an empty one (disarming); anything else keeps it armed.
  ArmedAction OnPress(Cell cell, const BlockBoard& board);

 private:
  PropType propType_ = PropType::None;
};

}  // namespace gb::block
