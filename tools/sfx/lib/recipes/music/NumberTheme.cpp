/*
 * Sets text patterns for melody, harmony and drums over eight chords, one to a bar, and renders
 * them at 110 beats a minute into a Signal.
 */
#include "tools/sfx/lib/kit/Patterns.h"
#include "tools/sfx/lib/kit/SongRenderer.h"
#include "tools/sfx/lib/recipes/EffectKit.h"
#include "tools/sfx/lib/recipes/Recipes.h"

namespace gb::sfx::recipe {

// Bouncy and playful, with room between the notes for the merge sounds to land in.
Signal NumberTheme() {
  const char* progression = "Bb F Gm Eb Bb F Eb F";
  // Only the pad plays from this list. The bass uses the one parsed with 2, and the marimba spells
  // out its own notes, so a new progression moves the harmony but leaves the tune where it was.
  const auto chords = ParseChords(progression, 3);
  const auto low = ParseChords(progression, 2);
  Song song{.bpm = 110, .bars = 8, .echo = {.delaySteps = 3, .feedback = 0.25f, .level = 0.25f}};
  song.tracks = {
      {voice::Marimba,
       Melody("D5 F5 Bb5 . F5 . D5 F5 | C5 F5 A5 . F5 . C5 .   | D5 G5 Bb5 . D6 . Bb5 A5 |"
              "G5 - Eb5 - G5 - . .     | F5 Bb5 D6 . C6 . Bb5 . | A5 - F5 - C6 - A5 .    |"
              "G5 Bb5 Eb6 . D6 . C6 Bb5 | A5 - - - F5 - Eb5 C5",
              2, 0.9f),
       0.8f, 0.5f},
      {voice::Bass, ChordTones(low, 16, "1 . 8 . 1 . 8 5", 0.85f), 0.6f},
      {voice::Pad, ChordHits(chords, 16, "x", 0.6f), 0.3f},
      {voice::Kick, Hits("x.....x.x.......", 128, 0.8f), 0.65f},
      {voice::Snare, Hits("....x.......x...", 128, 0.7f), 0.35f},
      {voice::HiHat, Hits("x.x.x.x.x.x.x.xx", 128, 0.6f), 0.3f},
  };
  return FinishMusic(SongRenderer(song).Render());
}

}  // namespace gb::sfx::recipe
