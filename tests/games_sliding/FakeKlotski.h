/*
 * Stands in for the screen: the rules call the view's overrides, which draw nothing and only note
 * what they were told, so a test can drive the rules and then read the fields. Events whose order
 * or repetition matters are appended to lists, while on-off states keep just their last value.
 * Picture and BoardOf turn boards into text and back, so expected positions can be written as they
 * look.
 */
#pragma once
// A recording view for the sliding-tile rules, and helpers to build boards in tests.
#include <string>
#include <string_view>
#include <vector>

#include "games/sliding/rules/KlotskiStore.h"
#include "games/sliding/rules/KlotskiView.h"
#include "persistence/MemoryGameStore.h"

namespace gb::test {

using KlotskiMemoryStore = MemoryGameStore<KlotskiGameData>;

struct Slid {
  int point;
  KlotskiCell to;
  friend bool operator==(const Slid&, const Slid&) = default;
};

class RecordingKlotskiView : public KlotskiView {
 public:
  void BoardCreated(const KlotskiBoard& board) override {
    boards.push_back(board);
    slides.clear();
  }
  void TileSlid(int point, KlotskiCell to) override { slides.push_back({point, to}); }
  void TimeChanged(const std::string& text) override { times.push_back(text); }
  void MovesChanged(int count) override { moves = count; }
  void StartButtonShown(bool shown) override { startShown = shown; }
  void PlayNote(std::string_view name) override { notes.emplace_back(name); }
  void PlayButtonSound() override { ++buttonSounds; }
  void StopSound(std::string_view name) override { stopped.emplace_back(name); }
  void ShowStartEffect() override { ++startEffects; }
  void ShowSuccessEffect() override { successEffect = true; }
  void HideSuccessEffect() override { successEffect = false; }
  void ShowSelectPanel(int currentSize) override {
    selectOpen = true;
    selectMarked = currentSize;
  }
  void CloseSelectPanel() override { selectOpen = false; }
  void ShowSuccessPanel(const KlotskiSuccess& r) override { success.push_back(r); }
  void CloseSuccessPanel() override { successOpen = false; }
  void ShowGuide(int step) override { guideShown.push_back(step); }
  void HideGuide() override { ++guideHidden; }
  // Requests to open another screen share one list, so a test can check their order, or that none
  // came.
  void ShowBackHome() override { calls.push_back("backHome"); }
  void ShowRank() override { calls.push_back("rank"); }
  void ShowSettings() override { calls.push_back("settings"); }
  void ShowInsert() override { calls.push_back("insert"); }
  void PostScore(int score) override { posted.push_back(score); }
  void LoadHome() override { calls.push_back("loadHome"); }

  std::vector<KlotskiBoard> boards;
  std::vector<Slid> slides;  // since the last board was built
  std::vector<std::string> times, notes, stopped, calls;
  std::vector<KlotskiSuccess> success;
  std::vector<int> guideShown, posted;
  int moves = -1, buttonSounds = 0, startEffects = 0, guideHidden = 0, selectMarked = 0;
  // successOpen starts true, so false shows that CloseSuccessPanel was called.
  bool startShown = false, successEffect = false, selectOpen = false, successOpen = true;
};

// Rows of the board as the player sees them, top to bottom ("1 2 3 / 4 5 6 / 7 8 _").
inline std::string Picture(const KlotskiBoard& b) {
  std::string out;
  // At takes the horizontal position first, so the column index picks the printed line: on a
  // solved 3 x 3 board At(2, 0) is 3, the end of the top line.
  for (int col = 0; col < b.Size(); ++col) {
    if (col > 0) out += " / ";
    for (int row = 0; row < b.Size(); ++row) {
      if (row > 0) out += ' ';
      const int v = b.At(row, col);
      out += v == KlotskiBoard::Hole ? "_" : std::to_string(v);
    }
  }
  return out;
}

// A board from such a picture.
inline KlotskiBoard BoardOf(int n, std::string_view picture) {
  std::vector<int> cells;
  std::string token;
  auto flush = [&] {
    // Separators come in runs: " / " flushes three times, and only the first finds a token.
    if (token.empty()) return;
    cells.push_back(token == "_" ? KlotskiBoard::Hole : std::stoi(token));
    token.clear();
  };
  for (char c : picture) {
    if (c == ' ' || c == '/') {
      flush();
    } else {
      token += c;
    }
  }
  // The last token has no separator after it, so without this call the board would be one cell
  // short.
  flush();
  // A picture that FromCells refuses, such as one without a hole, makes value() throw.
  return KlotskiBoard::FromCells(n, cells).value();
}

}  // namespace gb::test
