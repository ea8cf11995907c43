#pragma once
// Equal-tempered pitch: MIDI numbers (C4 = 60 = middle C, A4 = 440 Hz) and note names like "F#4".
#include <optional>
#include <string_view>

namespace gb::sfx {

double MidiToHz(double midi);
// "C5", "F#4", "Bb3"; nothing for anything else.
std::optional<int> NoteNameToMidi(std::string_view name);

}  // namespace gb::sfx
