#pragma once
// The board: the one block-puzzle board of the screen, under the UI root's game anchor (whose
// camera makes one world unit a cell). It owns the rules of the game being played and the views
// that draw them: the cell backgrounds, the tray of the current game and the board's effects.
#include <memory>

#include "core/BusListeners.h"
#include "engine/scene/ComponentHandle.h"
#include "games/block/rules/BlockBoard.h"
#include "ui/manager/UIItem.h"

namespace gb {

class MapItemCtrl;
class EffectItemCtrl;
class PlaceShapeItemCtrl;
class ShapeBlockItemCtrl;

namespace block {
class BlockRuntime;
}

class GameItemCtrl : public UIItem {
 public:
  GameItemCtrl();
  ~GameItemCtrl() override;

  static inline engine::ComponentHandle<GameItemCtrl> GameCtrl;
  // The tray of the current game; a new one for every game.
  static inline engine::ComponentHandle<PlaceShapeItemCtrl> PlaceShapeCtrl;

  // Creates the board the first time, shows it again afterwards, then Init.
  static void Show();
  static void Hide();

  // Reads the tutorial's progress and starts a game (continuing the saved one when asked to).
  void Init();

  block::BlockBoard& Board();
  bool IsEndNewGuide() const;
  bool HasBoard() const { return runtime_ != nullptr; }
  // Normal colours again on the board and the tray, except shapes marked as not fitting.
  void refreshShape();
  // The block object on a cell, or null.
  ShapeBlockItemCtrl* BlockAt(block::Cell cell) const;

  MapItemCtrl* MapCtrl = nullptr;
  EffectItemCtrl* EffectCtrl = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnEventRestartGame();

  std::unique_ptr<block::BlockRuntime> runtime_;
  BusListeners listeners_;
};
GB_REGISTER_CLASS(GameItemCtrl, ::gb::UIAttribute("Tetris", "Game/GameItem"));

}  // namespace gb
