/*
 * Tracks how often each of three props may still be used and turns a press on the board into a
 * hammer or an added block. PropCounts only counts, while ArmedProp separately remembers which
 * prop is waiting for a cell, so neither changes the other.
 */
#include "games/block/rules/PropCounts.h"

#include "games/block/rules/BlockBoard.h"
#include "games/block/rules/TetrisGameData.h"

namespace gb::block {

PropCounts PropCounts::FromSaved(const TetrisGameData& saved) {
  // Filled in field order, Update, Remove, Add; reordering the fields would swap the counts.
  return {saved.FreshCount, saved.HammerCount, saved.AddCount};
}

int PropCounts::Count(PropType type) const {
  switch (type) {
    case PropType::Update:
      return UpdateTimes;
    case PropType::Remove:
      return RemoveTimes;
    case PropType::Add:
      return AddTimes;
    default:
      return 0;
  }
}

void PropCounts::OnEventPropTimes(PropType type, GetRewardType rewardType) {
  if (rewardType == GetRewardType::Free) return;
  int* count = type == PropType::Update   ? &UpdateTimes
               : type == PropType::Remove ? &RemoveTimes
               : type == PropType::Add    ? &AddTimes
                                          : nullptr;
  // Stopping at zero matters because AllUsedUp compares with exactly zero.
  if (count && *count > 0) --*count;
}

void PropCounts::MirrorTo(BlockBoard& board) const {
  board.UpdatePropTime(RemoveTimes, UpdateTimes, AddTimes);
}

void ArmedProp::OnEventPropTimes(PropType type) {
  // A second grant before the press replaces the first.
  if (type == PropType::Remove || type == PropType::Add) propType_ = type;
}

ArmedAction ArmedProp::OnPress(Cell cell, const BlockBoard& board) {
  // Tested first, so the occupancy lookups below see only cells on the board.
  if (!BlockBoard::IsInsideMap(cell)) return ArmedAction::None;
  if (propType_ == PropType::Remove && board.IsEmployMap(cell)) {
    propType_ = PropType::None;
    return ArmedAction::Hammer;
  }
  if (propType_ == PropType::Add && !board.IsEmployMap(cell)) {
    propType_ = PropType::None;
    return ArmedAction::AddBlock;
  }
  return ArmedAction::None;
}

}  // namespace gb::block
