/*
 * Turns an empty-cell count into a track to stop and one to play, remembering the last state so
 * that unchanged counts give nothing.
 */
#include "games/block/rules/BgMusicRule.h"

#include "games/block/rules/BlockDefs.h"

namespace gb::block {

std::optional<MusicChange> BgMusicRule::SwitchBgMusic(int emptyCells) {
  auto change = [this] {
    return danger_ ? MusicChange{"bg", "danger"} : MusicChange{"danger", "bg"};
  };
  if (emptyCells == -1) return change();
  bool danger = emptyCells <= Config::DangerCount;
  if (danger == danger_) return std::nullopt;
  danger_ = danger;
  return change();
}

}  // namespace gb::block
