#pragma once
// What the sliding merge rules show and play. The screen implements it; tests record it. The
// rules own every wait that gates input; the view only animates for the durations in CompoundDefs.
#include <string_view>

#include "games/merge/rules/BlockNumber.h"
#include "games/merge/rules/CompoundBoard.h"

namespace gb {

class CompoundView {
 public:
  virtual ~CompoundView() = default;

  // A new tile at its cell, growing from PopScale to 1 over SpawnSeconds; the one a move adds
  // starts growing when the move's slides end.
  virtual void TileSpawned(TileId id, int num, Cell at) = 0;
  // The tile slides to `to` over SlideSeconds.
  virtual void TileSlid(TileId id, Cell to) = 0;
  // `moving` slides onto `into` over SlideSeconds and is destroyed when it arrives; at that moment
  // `into` shows `newNum` and pops from PopScale back to 1 over PopSeconds.
  virtual void TileMerged(TileId moving, TileId into, int newNum) = 0;
  virtual void TileGreyed(TileId id) = 0;
  // Every tile view goes (undo, restart); pending slides and pops of those tiles are dropped.
  virtual void TilesCleared() = 0;

  virtual void ScoreChanged(int score) = 0;
  virtual void BestChanged(int best) = 0;  // shown after the localised BEST text
  virtual void CoinsChanged(int coins) = 0;
  // Counter "x" + count; at 0 or less the counter hides and the undo icon turns grey.
  virtual void UndoCountChanged(int count) = 0;

  virtual void PlaySound(std::string_view name) = 0;  // of the "Compound" group
  virtual void StopSound(std::string_view name) = 0;
  virtual void PlayButtonSound() = 0;

  virtual void ShowTip(std::string_view textKey) = 0;
  // The undo panel; propType 0 from the undo button, 1 from the game-over offer.
  virtual void ShowRevocationPanel(int propType) = 0;
  // The timed game-over offer of an undo (see PropOfferCountdown).
  virtual void ShowPropPanel() = 0;
  virtual void ShowCry() = 0;
  virtual void HideCry() = 0;
  // The shared failure panel for GameType::Compound.
  virtual void ShowFailPanel() = 0;
};

}  // namespace gb
