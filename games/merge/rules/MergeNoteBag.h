#pragma once
// The notes a merge plays: every step of the scale sounds once before the bag refills.
#include <string_view>
#include <vector>

#include "core/Random.h"

namespace gb {

class MergeNoteBag {
 public:
  static constexpr int NoteCount = 11;

  // The next note of the set (1 or 2), named "<set>_<step>"; refills and shuffles an empty bag.
  std::string_view Next(int mainSoundIndex, Rng& rng);
  const std::vector<int>& SoundList() const { return SoundList_; }

 private:
  void Refill(Rng& rng);
  std::vector<int> SoundList_;
};

}  // namespace gb
