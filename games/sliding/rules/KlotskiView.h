#pragma once
// What the sliding-tile rules show, play and ask of the box. The screen implements it; tests
// record it. The rules own every wait that gates input (a slide, the success effect); the view
// only animates for the durations in KlotskiDefs.
#include <string>
#include <string_view>

#include "games/sliding/rules/KlotskiBoard.h"

namespace gb {

// What the success panel shows.
struct KlotskiSuccess {
  int Size = 0;
  std::string TimeTxt;
  std::string BestTxt;
  bool IsNewRecord = false;
};

class KlotskiView {
 public:
  virtual ~KlotskiView() = default;

  // Every tile view goes; the board of `board.Size()` is laid out and its tiles placed at their
  // cells, and the title shows N x N.
  virtual void BoardCreated(const KlotskiBoard& board) = 0;
  // The tile slides one cell to `to` over SlideSeconds.
  virtual void TileSlid(int point, KlotskiCell to) = 0;
  virtual void TimeChanged(const std::string& text) = 0;
  virtual void MovesChanged(int moves) = 0;
  virtual void StartButtonShown(bool shown) = 0;

  virtual void PlayNote(std::string_view name) = 0;  // of the "Compound" group
  virtual void PlayButtonSound() = 0;
  virtual void StopSound(std::string_view name) = 0;

  // In the pop-up layer for EffectSeconds; the rules remove the success effect themselves.
  virtual void ShowStartEffect() = 0;
  virtual void ShowSuccessEffect() = 0;
  virtual void HideSuccessEffect() = 0;

  // The board-size panel, the current size marked. The panel reads the best times itself.
  virtual void ShowSelectPanel(int currentSize) = 0;
  virtual void CloseSelectPanel() = 0;
  // The success panel; it plays the looping "firework" while open.
  virtual void ShowSuccessPanel(const KlotskiSuccess& result) = 0;
  virtual void CloseSuccessPanel() = 0;
  // The guide overlay of step `step` (0, 1, 2) from the guide data; HideGuide removes it.
  virtual void ShowGuide(int step) = 0;
  virtual void HideGuide() = 0;

  // The box around the game.
  virtual void ShowBackHome() = 0;
  virtual void ShowRank() = 0;
  virtual void ShowSettings() = 0;
  virtual void ShowInsert() = 0;
  virtual void PostScore(int score) = 0;
  virtual void LoadHome() = 0;
};

}  // namespace gb
