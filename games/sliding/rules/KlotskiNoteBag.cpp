/*
 * Deals slide notes from a shuffled list of 1 to 11 that is refilled only once empty, so no step
 * repeats within a round.
 */
#include "games/sliding/rules/KlotskiNoteBag.h"

#include "games/sliding/rules/KlotskiShuffle.h"

namespace gb {

std::string KlotskiNoteBag::Next(int mainSoundIndex, Rng& rng) {
  if (SoundList_.empty()) {
    for (int note = 1; note <= NoteCount; ++note) SoundList_.push_back(note);
    ShuffleList(SoundList_, rng);
  }
  const int note = SoundList_.front();
  SoundList_.erase(SoundList_.begin());
  return std::to_string(mainSoundIndex == 2 ? 2 : 1) + "_" + std::to_string(note);
}

}  // namespace gb
