/*
 * Builds a 12-bar song at 138 beats a minute by laying note, chord and drum patterns over one
 * progression and rendering the tracks together.
 */
#include "tools/sfx/lib/kit/Patterns.h"
#include "tools/sfx/lib/kit/SongRenderer.h"
#include "tools/sfx/lib/recipes/EffectKit.h"
#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx::recipe {

// The board is nearly full: faster, in a minor key, with ticking hats; urgent but still a game.
Signal DangerTheme() {
  // Each group of four bars closes on E major, whose G# pulls towards A minor. The tune plays that
  // G# in bars 4, 8 and 12, so a different chord in one of those places may clash with it.
  const char* progression = "Am F G E Am F G E Dm Am F E";
  const auto chords = ParseChords(progression, 4);
  const auto low = ParseChords(progression, 2);
  Song song{.bpm = 138, .bars = 12, .echo = {.delaySteps = 3, .feedback = 0.2f, .level = 0.2f}};
  song.tracks = {
      {voice::Lead,
       Melody("A5 - E5 - A5 - C6 B5  | A5 - F5 - C5 - F5 -  | G5 - D5 - G5 - B5 A5 |"
              "G#5 - E5 - B4 - E5 -  | A5 - E5 - A5 - C6 D6 | E6 - D6 - C6 - A5 -  |"
              "B5 - G5 - D6 - B5 -   | G#5 - - - E5 - - -   | F5 - A5 - D6 - A5 -  |"
              "E5 - A5 - C6 - E6 -   | D6 - C6 - A5 - F5 -   | E5 - G#5 - B5 - - -",
              2, 0.8f),
       0.65f, 0.4f},
      {voice::Marimba, ChordTones(chords, 16, "1 3 5 8 5 3 1 3 1 3 5 8 5 3 1 3", 0.35f), 0.4f},
      {voice::Bass, ChordTones(low, 16, "1 1 8 1 1 1 8 1", 0.85f), 0.6f},
      {voice::Kick, Hits("X...x...X...x...", 192, 0.9f), 0.7f},
      {voice::Snare, Hits("....x.......x..x", 192, 0.8f), 0.4f},
      {voice::HiHat, Hits("Xxxx", 192, 0.6f), 0.3f},
  };
  return FinishMusic(SongRenderer(song).Render());
}

}  // namespace gb::sfx::recipe
