#include <algorithm>

#include "tools/sfx/lib/kit/Instruments.h"
#include "tools/sfx/lib/kit/Mixing.h"
#include "tools/sfx/lib/kit/Pitch.h"
#include "tools/sfx/lib/recipes/EffectKit.h"
#include "tools/sfx/lib/recipes/Midi.h"
#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx::recipe {
namespace {

using namespace midi;

// Eleven steps of a major pentatonic scale: two octaves and the top note. The notes are played in
// shuffled order, and no two of them clash.
constexpr int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};

}  // namespace

Signal ComboChime(int level) {
  // Each combo level starts a pentatonic step higher and rings a little longer.
  static constexpr int kRoots[] = {C5, D5, E5, G5, A5};
  const int clamped = std::clamp(level, 0, 4);
  const int root = kRoots[clamped];
  Signal out = voice::Bell(MidiToHz(root), 0.08, 1.0f);
  MixAt(out, voice::Bell(MidiToHz(root + 7), 0.1, 0.8f), 0.08);
  MixAt(out, voice::Bell(MidiToHz(root + 12), 0.15 + 0.05 * clamped, 0.7f), 0.16);
  MixAt(out, Sparkle(51 + static_cast<unsigned>(clamped), 0.5, 4 + 2 * clamped, 0.2f), 0.2);
  return FinishEffect(out, 0.75f);
}

Signal MergeNote(int set, int step) {
  const int index = std::clamp(step, 1, 11) - 1;
  if (set == 2) {
    return FinishEffect(voice::Bell(MidiToHz(F4 + kPentatonic[index]), 0.1, 1.0f), 0.7f);
  }
  return FinishEffect(voice::Marimba(MidiToHz(C5 + kPentatonic[index]), 0.1, 1.0f), 0.7f);
}

}  // namespace gb::sfx::recipe
