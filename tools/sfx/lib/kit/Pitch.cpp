/*
 * Converts note names to MIDI numbers and MIDI numbers, fractional ones included, to frequencies.
 */
#include "tools/sfx/lib/kit/Pitch.h"

#include <cmath>

namespace gb::sfx {

double MidiToHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::optional<int> NoteNameToMidi(std::string_view name) {
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitoneOfLetter[name[0] - 'A'];
  std::size_t pos = 1;
  if (name[pos] == '#') {
    ++semitone;
    ++pos;
  } else if (name[pos] == 'b') {
    --semitone;
    ++pos;
  }
  if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '8') return std::nullopt;
  const int octave = name[pos] - '0';
  // The accidental is applied without wrapping, so it may cross the octave: "Cb4" is 60 - 1 = 59,
  // and "B#4" is 60 + 12 = 72.
  return (octave + 1) * 12 + semitone;
}

}  // namespace gb::sfx
