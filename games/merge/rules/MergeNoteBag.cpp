#include "games/merge/rules/MergeNoteBag.h"

#include <utility>

namespace gb {

void MergeNoteBag::Refill(Rng& rng) {
  for (int note = 1; note <= NoteCount; ++note) SoundList_.push_back(note);
  // The swap partner never includes the last slot; the notes still all sound once per bag.
  const int count = static_cast<int>(SoundList_.size());
  for (int i = 0; i < count; ++i) {
    std::swap(SoundList_[static_cast<std::size_t>(i)],
              SoundList_[static_cast<std::size_t>(rng.Int(0, count - 1))]);
  }
}

std::string_view MergeNoteBag::Next(int mainSoundIndex, Rng& rng) {
  static constexpr std::string_view kNames[2][NoteCount] = {
      {"1_1", "1_2", "1_3", "1_4", "1_5", "1_6", "1_7", "1_8", "1_9", "1_10", "1_11"},
      {"2_1", "2_2", "2_3", "2_4", "2_5", "2_6", "2_7", "2_8", "2_9", "2_10", "2_11"}};
  if (SoundList_.empty()) Refill(rng);
  const int note = SoundList_.front();
  SoundList_.erase(SoundList_.begin());
  return kNames[mainSoundIndex == 2 ? 1 : 0][note - 1];
}

}  // namespace gb
