#pragma once
// The notes a slide plays: every step of the scale sounds once before the bag refills.
#include <string>
#include <vector>

#include "core/Random.h"

namespace gb {

class KlotskiNoteBag {
 public:
  static constexpr int NoteCount = 11;

  // The next note of set `mainSoundIndex` (1 or 2), named "<set>_<step>" (for example "1_4").
  std::string Next(int mainSoundIndex, Rng& rng);
  const std::vector<int>& SoundList() const { return SoundList_; }

 private:
  std::vector<int> SoundList_;
};

}  // namespace gb
