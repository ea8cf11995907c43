/*
 * Turns text patterns into lists of notes placed on a grid of steps. Tokens splits the text,
 * Sequence walks the tokens and handles rests and holds, and a callback from each notation turns
 * the remaining tokens into notes. The chord notations parse one pattern afresh for each chord and
 * shift the result into place with AppendAt. Hits stands apart: it reads single characters and has
 * no holds. Bad input ends in Reject, which throws with the offending text in the message.
 */
#include "tools/sfx/lib/kit/Patterns.h"

#include <stdexcept>
#include <string>

#include "tools/sfx/lib/kit/Pitch.h"

namespace gb::sfx {
namespace {

// Bar lines separate like spaces, so a pattern split over string literals needs no trailing blank.
constexpr std::string_view kSeparators = " \n\t|";

std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = text.find_first_not_of(kSeparators, pos);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(kSeparators, start);
    if (end == std::string_view::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    pos = end;
  }
  return out;
}

[[noreturn]] void Reject(std::string_view what, std::string_view token) {
  throw std::invalid_argument(std::string(what) + " \"" + std::string(token) + "\"");
}

// The size checks make a degree the chord lacks an error, so "7" on a plain triad throws. "3"
// means the second entry in `tones`, which for a "sus" chord is 5 semitones up, not a third.
int ToneOfDegree(const Chord& chord, std::string_view degree) {
  if (degree == "1") return chord.root;
  if (degree == "0") return chord.root - 12;
  if (degree == "8") return chord.root + 12;
  if (degree == "3" && chord.tones.size() > 1) return chord.root + chord.tones[1];
  if (degree == "5" && chord.tones.size() > 2) return chord.root + chord.tones[2];
  if (degree == "7" && chord.tones.size() > 3) return chord.root + chord.tones[3];
  Reject("unknown chord degree", degree);
}

// Walks a token list where "." rests and "-" lengthens whatever was struck last; `strike` turns
// any other token into the notes it sounds (at the given step, one token long).
template <typename Strike>
std::vector<Note> Sequence(const std::vector<std::string_view>& tokens, int stepsPerToken,
                           int startStep, Strike strike) {
  std::vector<Note> out;
  std::size_t lastStruck = 0;  // index in `out` of the first note of the latest strike
  bool holding = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view token = tokens[i];
    // The position comes from the token index, so rests and holds take up time too.
    const int step = startStep + static_cast<int>(i) * stepsPerToken;
    if (token == ".") {
      // A rest ends the hold, so ". -" throws instead of lengthening a note that has already
      // stopped.
      holding = false;
    } else if (token == "-") {
      if (!holding) Reject("hold without a note", token);
      // A strike may have added several notes, and all of them must grow together. With 2 steps
      // per token, "x - -" leaves each note of the chord 6 steps long.
      for (std::size_t n = lastStruck; n < out.size(); ++n) out[n].length += stepsPerToken;
    } else {
      lastStruck = out.size();
      strike(token, step, out);
      holding = true;
    }
  }
  return out;
}

}  // namespace

std::vector<Chord> ParseChords(std::string_view symbols, int octave) {
  std::vector<Chord> chords;
  for (std::string_view symbol : Tokens(symbols)) {
    // A second character of '#' or 'b' belongs to the root and whatever follows is the quality:
    // "Bbm7" splits into "Bb" and "m7", "Am" into "A" and "m".
    std::size_t rootLength = symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1;
    const auto root =
        NoteNameToMidi(std::string(symbol.substr(0, rootLength)) + std::to_string(octave));
    if (!root) Reject("unknown chord", symbol);
    const std::string_view quality = symbol.substr(rootLength);
    Chord chord{*root, {}};
    if (quality.empty())
      chord.tones = {0, 4, 7};
    else if (quality == "m")
      chord.tones = {0, 3, 7};
    else if (quality == "7")
      chord.tones = {0, 4, 7, 10};
    else if (quality == "m7")
      chord.tones = {0, 3, 7, 10};
    else if (quality == "maj7")
      chord.tones = {0, 4, 7, 11};
    else if (quality == "sus")
      chord.tones = {0, 5, 7};
    else
      Reject("unknown chord quality", symbol);
    chords.push_back(chord);
  }
  return chords;
}

// An empty text gives an empty melody, whereas the chord notations throw on an empty pattern.
std::vector<Note> Melody(std::string_view tokens, int stepsPerToken, float velocity) {
  return Sequence(Tokens(tokens), stepsPerToken, 0,
                  [&](std::string_view token, int step, std::vector<Note>& out) {
                    const auto midi = NoteNameToMidi(token);
                    if (!midi) Reject("unknown note", token);
                    out.push_back({step, stepsPerToken, *midi, velocity});
                  });
}

std::vector<Note> ChordTones(const std::vector<Chord>& chords, int stepsPerChord,
                             std::string_view pattern, float velocity) {
  const auto tokens = Tokens(pattern);
  // The empty check must come first, as the token count is the divisor. A chord of 16 steps
  // accepts 8 tokens of 2 steps each, but 6 tokens would not fit evenly and throw.
  if (tokens.empty() || stepsPerChord % static_cast<int>(tokens.size()) != 0) {
    Reject("pattern does not divide the chord length", pattern);
  }
  const int stepsPerToken = stepsPerChord / static_cast<int>(tokens.size());
  std::vector<Note> out;
  for (std::size_t c = 0; c < chords.size(); ++c) {
    const Chord& chord = chords[c];
    // Each chord starts a new Sequence at step 0, so a hold cannot reach back into the previous
    // chord, and a pattern that opens with "-" throws.
    AppendAt(
        out,
        Sequence(tokens, stepsPerToken, 0,
                 [&](std::string_view token, int step, std::vector<Note>& notes) {
                   notes.push_back({step, stepsPerToken, ToneOfDegree(chord, token), velocity});
                 }),
        static_cast<int>(c) * stepsPerChord);
  }
  return out;
}

std::vector<Note> ChordHits(const std::vector<Chord>& chords, int stepsPerChord,
                            std::string_view pattern, float velocity) {
  const auto tokens = Tokens(pattern);
  if (tokens.empty() || stepsPerChord % static_cast<int>(tokens.size()) != 0) {
    Reject("pattern does not divide the chord length", pattern);
  }
  const int stepsPerToken = stepsPerChord / static_cast<int>(tokens.size());
  std::vector<Note> out;
  for (std::size_t c = 0; c < chords.size(); ++c) {
    const Chord& chord = chords[c];
    AppendAt(out,
             Sequence(tokens, stepsPerToken, 0,
                      [&](std::string_view token, int step, std::vector<Note>& notes) {
                        if (token != "x") Reject("unknown chord hit", token);
                        // The chord's notes share one step and length; `tones` includes 0, so the
                        // root is struck as well.
                        for (int tone : chord.tones) {
                          notes.push_back({step, stepsPerToken, chord.root + tone, velocity});
                        }
                      }),
             static_cast<int>(c) * stepsPerChord);
  }
  return out;
}

std::vector<Note> Hits(std::string_view pattern, int steps, float velocity) {
  std::vector<Note> out;
  if (pattern.empty()) return out;
  for (int step = 0; step < steps; ++step) {
    // Here each character is a step, so spaces and bar lines are not skipped but rejected. "x..."
    // over 8 steps hits at 0 and 4; characters beyond `steps` are never read or checked.
    const char c = pattern[static_cast<std::size_t>(step) % pattern.size()];
    if (c == 'x')
      out.push_back({step, 1, 60, velocity * 0.7f});
    else if (c == 'X')
      out.push_back({step, 1, 60, velocity});
    else if (c != '.')
      Reject("unknown hit", std::string_view(&c, 1));
  }
  return out;
}

std::vector<Note> Transposed(std::vector<Note> notes, int semitones) {
  for (Note& n : notes) n.midi += semitones;
  return notes;
}

void AppendAt(std::vector<Note>& notes, const std::vector<Note>& more, int atStep) {
  // Works on a copy of each note, so `more` keeps its own steps and can be appended again
  // elsewhere.
  for (Note n : more) {
    n.step += atStep;
    notes.push_back(n);
  }
}

}  // namespace gb::sfx
