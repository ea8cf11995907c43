#pragma once
// A compact text notation for writing loops by hand. Tokens are separated by spaces; "|" is only a
// visual bar line. In every notation "." is a rest and "-" holds the previous note one token
// longer. A malformed pattern is a mistake in a recipe and throws std::invalid_argument.
#include <string_view>
#include <vector>

#include "tools/sfx/lib/kit/Song.h"

namespace gb::sfx {

struct Chord {
  int root = 60;           // MIDI number of the root in the octave of the chord's symbol
  std::vector<int> tones;  // semitones above the root: root, third, fifth (and seventh)
};

// "C Am F G7": one symbol per chord, roots placed in `octave` (4 = middle C's octave).
std::vector<Chord> ParseChords(std::string_view symbols, int octave);

// Note names, e.g. "E5 - G5 . | A5 - - -"; each token lasts `stepsPerToken` steps.
std::vector<Note> Melody(std::string_view tokens, int stepsPerToken, float velocity);

// Chord tones by degree: "1" root, "3" third, "5" fifth, "7" seventh, "8" root an octave up,
// "0" root an octave down. The pattern spans one chord and is repeated for each chord in turn.
std::vector<Note> ChordTones(const std::vector<Chord>& chords, int stepsPerChord,
                             std::string_view pattern, float velocity);

// "x" strikes the whole chord; the pattern spans one chord as above.
std::vector<Note> ChordHits(const std::vector<Chord>& chords, int stepsPerChord,
                            std::string_view pattern, float velocity);

// One character per step ("x" hit, "X" accented hit, "." silence), repeated to fill `steps`.
std::vector<Note> Hits(std::string_view pattern, int steps, float velocity);

// Moves every note by `semitones`; a way to reuse a phrase in another register.
std::vector<Note> Transposed(std::vector<Note> notes, int semitones);
// Appends `more`, shifted to start at `atStep`.
void AppendAt(std::vector<Note>& notes, const std::vector<Note>& more, int atStep);

}  // namespace gb::sfx
