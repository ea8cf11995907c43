/*
 * Renders an 8-bar piece at 100 beats a minute from a written melody, patterns that follow one
 * chord progression, and drum patterns.
 */
#include "tools/sfx/lib/kit/Patterns.h"
#include "tools/sfx/lib/kit/SongRenderer.h"
#include "tools/sfx/lib/recipes/EffectKit.h"
#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx::recipe {

// Under a sky of stars: bells with a long echo over a lilting bass.
Signal StarTheme() {
  const char* progression = "D A Bm G D A G A";
  const auto chords = ParseChords(progression, 4);
  const auto low = ParseChords(progression, 2);
  Song song{.bpm = 100, .bars = 8, .echo = {.delaySteps = 3, .feedback = 0.35f, .level = 0.35f}};
  // The pluck pattern "1 . . 1 . . 5 8" falls into groups of three, three and two, which gives the
  // lilt. The kick, at steps 0, 6 and 10 of 16, also leaves the beat, while the clap at 4 and 12
  // holds it.
  song.tracks = {
      {voice::Bell,
       Melody("F#5 - A5 - D6 - A5 F#5 | E5 - A5 - C#6 - B5 A5 | D5 - F#5 - B5 - A5 F#5 |"
              "G5 - B5 - D6 - . .      | A5 - F#5 - D6 - E6 F#6 | E6 - C#6 - A5 - B5 C#6 |"
              "D6 - B5 - G5 - A5 B5    | A5 - - - E5 - C#5 E5",
              2, 0.85f),
       0.75f, 0.7f},
      {voice::Marimba, ChordTones(chords, 16, "1 5 8 5 3 5 8 5", 0.4f), 0.4f},
      {voice::Pluck, ChordTones(low, 16, "1 . . 1 . . 5 8", 0.8f), 0.6f},
      {voice::Pad, ChordHits(chords, 16, "x", 0.6f), 0.25f},
      {voice::Kick, Hits("x.....x...x.....", 128, 0.7f), 0.65f},
      {voice::Clap, Hits("....x.......x...", 128, 0.6f), 0.3f},
      {voice::HiHat, Hits("..x...x...x...xx", 128, 0.6f), 0.3f},
  };
  return FinishMusic(SongRenderer(song).Render());
}

}  // namespace gb::sfx::recipe
