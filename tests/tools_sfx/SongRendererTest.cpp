#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/sfx/lib/kit/Mixing.h"
#include "tools/sfx/lib/kit/Patterns.h"
#include "tools/sfx/lib/kit/SongRenderer.h"

namespace gb::sfx {
namespace {

// A test voice: a constant level for the held time plus a fixed 0.5 s tail, so where each note's
// sound ends up in the loop is easy to see.
Signal Block(double /*hz*/, double hold, float velocity) {
  return Signal(SecondsToSamples(hold + 0.5), velocity);
}

Song OneTrack(std::vector<Note> notes) {
  Song song{.bpm = 105, .bars = 2};  // 6300 samples a step
  song.tracks = {{Block, std::move(notes), 1.0f}};
  return song;
}

TEST(SongRenderer, LoopIsExactlyItsBarsLong) {
  const Song song = OneTrack({});
  const SongRenderer renderer(song);
  EXPECT_EQ(renderer.SamplesPerBar(), 16 * 6300u);
  EXPECT_EQ(renderer.Render().size(), 2 * 16 * 6300u);
}

TEST(SongRenderer, TailOfTheLastBarSoundsUnderTheFirst) {
  // A sixteenth at the very last step: its 0.5 s tail must reappear at the start of the loop.
  const Song song = OneTrack({{.step = 31, .length = 1, .midi = 60, .velocity = 0.5f}});
  const Signal loop = SongRenderer(song).Render();
  const std::size_t step = SongRenderer(song).SamplesPerStep();
  EXPECT_FLOAT_EQ(loop[31 * step], 0.5f);
  EXPECT_FLOAT_EQ(loop.back(), 0.5f);
  EXPECT_FLOAT_EQ(loop[0], 0.5f);
  EXPECT_FLOAT_EQ(loop[SecondsToSamples(0.5) - 1], 0.5f);
  EXPECT_FLOAT_EQ(loop[SecondsToSamples(0.5)], 0.0f);
}

TEST(SongRenderer, RefusesNotesOutsideTheLoop) {
  EXPECT_THROW(SongRenderer(OneTrack({{.step = 32}})).Render(), std::invalid_argument);
}

TEST(Patterns, MelodyHoldsAndRests) {
  const auto notes = Melody("C4 - . E4 | G4", 2, 1.0f);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].step, 0);
  EXPECT_EQ(notes[0].length, 4);
  EXPECT_EQ(notes[0].midi, 60);
  EXPECT_EQ(notes[1].step, 6);
  EXPECT_EQ(notes[1].midi, 64);
  EXPECT_EQ(notes[2].step, 8);
  EXPECT_EQ(notes[2].midi, 67);
}

TEST(Patterns, ChordPatternsFollowEachChord) {
  const auto chords = ParseChords("C Am", 3);
  const auto tones = ChordTones(chords, 16, "1 3 5 8", 1.0f);
  std::vector<int> midis;
  for (const Note& n : tones) midis.push_back(n.midi);
  EXPECT_EQ(midis, (std::vector<int>{48, 52, 55, 60, 57, 60, 64, 69}));
  EXPECT_EQ(tones[4].step, 16);
}

TEST(Patterns, MistakesInAPatternAreRefused) {
  EXPECT_THROW(Melody("H4", 1, 1.0f), std::invalid_argument);
  EXPECT_THROW(Melody("- C4", 1, 1.0f), std::invalid_argument);
  EXPECT_THROW(ParseChords("Cdim", 3), std::invalid_argument);
  EXPECT_THROW(ChordTones(ParseChords("C", 3), 16, "1 3 5", 1.0f), std::invalid_argument);
  EXPECT_THROW(Hits("x.o.", 4, 1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace gb::sfx
