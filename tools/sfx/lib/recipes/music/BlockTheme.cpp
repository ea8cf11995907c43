/*
 * Composes a 12-bar tune at 128 beats a minute from text patterns: chord names and note strings
 * become the tracks of one Song, which is rendered and finished into the returned Signal.
 */
#include "tools/sfx/lib/kit/Patterns.h"
#include "tools/sfx/lib/kit/SongRenderer.h"
#include "tools/sfx/lib/recipes/EffectKit.h"
#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx::recipe {

// Starts with the block puzzle: upbeat and bright, four on the floor.
Signal BlockTheme() {
  const char* progression = "G D Em C G D C D Em C G D";
  const auto chords = ParseChords(progression, 4);
  const auto low = ParseChords(progression, 2);
  // A bar is 16 steps, so 12 bars go with 12 chord names above and a length of 12 x 16 = 192 in
  // each Hits below. Change the bar count and all of these must follow, along with the tune's own
  // 12 bars.
  Song song{.bpm = 128, .bars = 12, .echo = {.delaySteps = 3, .feedback = 0.25f, .level = 0.25f}};
  song.tracks = {
      {voice::Lead,
       Melody("B4 D5 G5 - F#5 G5 A5 - | F#5 - A5 - D5 - E5 F#5 | G5 - E5 - B4 - E5 G5 |"
              "E5 - D5 - C5 - . .     | B4 D5 G5 - A5 B5 D6 -  | C6 - B5 - A5 - F#5 - |"
              "G5 - E5 - C5 E5 G5 -   | A5 - - - F#5 - D5 -    | E5 - G5 B5 - A5 G5 - |"
              "E5 - G5 - C6 - B5 A5   | B5 - D6 - B5 - G5 A5   | A5 - - - . . D5 -",
              2, 0.85f),
       0.7f, 0.5f},
      {voice::Marimba, ChordTones(chords, 16, "1 5 8 5 3 5 8 5", 0.45f), 0.45f},
      {voice::Bass, ChordTones(low, 16, "1 . 8 . 5 . 8 5", 0.9f), 0.6f},
      {voice::Kick, Hits("x...x...x...x...", 192, 0.9f), 0.7f},
      {voice::Snare, Hits("....x.......x...", 192, 0.8f), 0.4f},
      {voice::HiHat, Hits("..X...X...X...Xx", 192, 0.8f), 0.35f},
  };
  return FinishMusic(SongRenderer(song).Render());
}

}  // namespace gb::sfx::recipe
