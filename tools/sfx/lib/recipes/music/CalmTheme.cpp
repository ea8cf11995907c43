/*
 * Writes an 8-bar piece at 92 beats a minute as text patterns over one chord progression, gathers
 * them into a Song and renders it to a finished Signal.
 */
#include "tools/sfx/lib/kit/Patterns.h"
#include "tools/sfx/lib/kit/SongRenderer.h"
#include "tools/sfx/lib/recipes/EffectKit.h"
#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx::recipe {

// Plays for most of a block puzzle game, so it stays gentle: bells, pad and a light pulse.
Signal CalmTheme() {
  const char* progression = "F Dm Bb C F Am Bb C";
  const auto chords = ParseChords(progression, 4);
  const auto low = ParseChords(progression, 2);
  Song song{.bpm = 92, .bars = 8, .echo = {.delaySteps = 3, .feedback = 0.35f, .level = 0.35f}};
  // The rows of the tune are adjacent literals that join into one string, so each row but the last
  // ends in "|". Without it the G5 closing the first row and the G5 opening the second would fuse
  // into "G5G5".
  song.tracks = {
      {voice::Bell,
       Melody("C5 - F5 - A5 - G5 F5 | A5 - - - F5 - D5 - | D5 - F5 - Bb5 - A5 G5 |"
              "G5 - - - E5 - C5 -   | C5 - F5 - A5 - C6 - | C6 - A5 - E5 - A5 -   |"
              "D6 - C6 - Bb5 - A5 G5 | G5 - - - - - E5 D5",
              2, 0.8f),
       0.75f, 0.7f},
      {voice::Pluck, ChordTones(low, 16, "1 - - . 5 - 8 5", 0.7f), 0.55f},
      {voice::Pad, ChordHits(chords, 16, "x", 0.7f), 0.35f},
      {voice::Marimba, ChordTones(chords, 16, ". 5 . 8 . 5 . 3", 0.3f), 0.3f},
      {voice::Kick, Hits("x.......x.......", 128, 0.55f), 0.6f},
      {voice::HiHat, Hits("....x.......x..x", 128, 0.5f), 0.3f},
  };
  return FinishMusic(SongRenderer(song).Render());
}

}  // namespace gb::sfx::recipe
