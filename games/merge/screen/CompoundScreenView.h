#pragma once
// What the sliding merge rules show and play, on the screen: tiles, labels, sounds, tips and the
// panels over the board.
#include "engine/scene/Node.h"
#include "games/merge/rules/CompoundView.h"
#include "games/merge/screen/CompoundHud.h"
#include "games/merge/screen/CompoundTiles.h"

namespace gb {

class CompoundManager;
class GameServices;
class ITimer;

class CompoundScreenView final : public CompoundView {
 public:
  // `screen` is the root of the "Compound" template; panels open in its "PopLayer".
  CompoundScreenView(engine::Node& screen, GameServices& shell, ITimer& timer);
  // The panels act on the rules, which are made after their view.
  void Attach(CompoundManager& manager) { manager_ = &manager; }

  void TileSpawned(TileId id, int num, Cell at) override { tiles_.Spawn(id, num, at); }
  void TileSlid(TileId id, Cell to) override { tiles_.Slide(id, to); }
  void TileMerged(TileId moving, TileId into, int newNum) override {
    tiles_.Merge(moving, into, newNum);
  }
  void TileGreyed(TileId id) override { tiles_.Grey(id); }
  void TilesCleared() override { tiles_.Clear(); }

  void ScoreChanged(int score) override { hud_.SetScore(score); }
  void BestChanged(int best) override { hud_.SetBest(best); }
  void CoinsChanged(int coins) override { hud_.SetCoins(coins); }
  void UndoCountChanged(int count) override { hud_.SetUndoCount(count); }

  void PlaySound(std::string_view name) override;
  void StopSound(std::string_view name) override;
  void PlayButtonSound() override;

  void ShowTip(std::string_view textKey) override;
  void ShowRevocationPanel(int propType) override;
  void ShowPropPanel() override;
  void ShowCry() override;
  void HideCry() override;
  void ShowFailPanel() override;

  // A panel of the screen or of the box, or the crying figure, lies over the board.
  bool BoardCovered() const;
  // Escape on the desktop: closes the box's panel on top, or the undo panel as its close button
  // does; false when none is open.
  bool CloseTopPanel();
  const CompoundTiles& Tiles() const { return tiles_; }
  engine::Node& PopLayer() { return popLayer_; }

 private:
  engine::Node& screen_;
  engine::Node& popLayer_;
  GameServices& shell_;
  ITimer& timer_;
  CompoundManager* manager_ = nullptr;
  CompoundTiles tiles_;
  CompoundHud hud_;
  engine::NodeHandle cry_;
};

}  // namespace gb
