/*
 * Assembles an 8-bar tune at 104 beats a minute, with melody, pluck, pad and drums given as text
 * patterns, and renders them into one Signal.
 */
#include "tools/sfx/lib/kit/Patterns.h"
#include "tools/sfx/lib/kit/SongRenderer.h"
#include "tools/sfx/lib/recipes/EffectKit.h"
#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx::recipe {

// The box's front door: a friendly marimba tune over a soft pad, unhurried.
Signal HomeTheme() {
  const auto chords = ParseChords("C G Am F C G F G", 4);
  // The same eight chords as above, written out again with 2 in place of 4 for the plucked part.
  // Change a chord in one string only and the pluck no longer agrees with the pad.
  const auto low = ParseChords("C G Am F C G F G", 2);
  Song song{.bpm = 104, .bars = 8, .echo = {.delaySteps = 3, .feedback = 0.3f, .level = 0.3f}};
  song.tracks = {
      {voice::Marimba,
       Melody("E5 - G5 - C6 - G5 E5 | D5 - G5 - B5 - A5 G5 | C5 - E5 - A5 - G5 E5 |"
              "F5 - E5 D5 C5 - . .  | E5 - G5 - C6 - D6 E6 | D6 - B5 - G5 - A5 B5 |"
              "C6 - A5 - F5 - G5 A5 | G5 - - - F5 E5 D5 -",
              2, 0.9f),
       0.8f, 0.6f},
      {voice::Pluck, ChordTones(low, 16, "1 . 5 . 8 . 5 3", 0.8f), 0.6f},
      {voice::Pad, ChordHits(chords, 16, "x", 0.7f), 0.3f},
      {voice::Kick, Hits("x.......x.......", 128, 0.8f), 0.7f},
      {voice::Clap, Hits("....x.......x...", 128, 0.7f), 0.35f},
      {voice::HiHat, Hits("..x...x...x...xx", 128, 0.8f), 0.35f},
  };
  return FinishMusic(SongRenderer(song).Render());
}

}  // namespace gb::sfx::recipe
