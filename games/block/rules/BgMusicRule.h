#pragma once
// The block puzzle's music follows how crowded the board is: "bg" while more than
// Config::DangerCount cells are empty, "danger" otherwise. The state outlives games, so its owner
// keeps one for the process.
#include <optional>
#include <string_view>

namespace gb::block {

struct MusicChange {
  std::string_view stop;
  std::string_view play;  // looping
};

class BgMusicRule {
 public:
  // Empty cells after a drop or hammer; -1 plays the current state's music again (sound back
  // on). Nothing when the state does not change.
  std::optional<MusicChange> SwitchBgMusic(int emptyCells);
  bool IsDanger() const { return danger_; }

 private:
  bool danger_ = false;
};

}  // namespace gb::block
