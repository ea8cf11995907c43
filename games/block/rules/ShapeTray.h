#pragma once
// The tray of one game: three waiting shapes, refilled only when all three are dropped; the
// game-over test that marks shapes that no longer fit and greys the board when none fits; the
// bomb, Add, Update and free-revive replacements; and the tutorial's scripted steps. The tray
// screen's controller calls it; the board owns it and makes a new one for every game.
#include <optional>
#include <set>
#include <vector>

#include "core/SharedTypes.h"
#include "core/TimerScope.h"
#include "games/block/rules/BlockPorts.h"
#include "games/block/rules/ShapeData.h"
#include "games/block/rules/TetrisGameData.h"

namespace gb::block {

class BlockBoard;

struct TrayShape {
  ShapeData data;
  bool marked = false;           // marked as not fitting: cannot be dragged, offers the bomb
  std::vector<Cell> guideCells;  // during the tutorial: the only cells it may be dropped on
};

enum class DropResult { Placed, NotWaiting, Marked, WrongCellCount, OffGuide, Blocked };

class ShapeTray {
 public:
  ShapeTray(BlockBoard& board, const BlockPorts& ports);
  ~ShapeTray();
  ShapeTray(const ShapeTray&) = delete;
  ShapeTray& operator=(const ShapeTray&) = delete;

  // The tutorial's step while it is not finished, else the saved tray when given, else a draw.
  void Init(const TetrisGameData* saved);
  // Three new shapes: drawn by the score's rates (index -1) or copies of catalogue entry index.
  void CreateShape(int index);
  // The saved tray's shapes, with new ids.
  void CreateLastShape(const TetrisGameData& saved);

  // A released drag: the shape's blocks at `cells` (one per block, in block order, rounded as
  // CellsUnder does). On success the shape leaves the tray and the board takes the drop; on
  // failure nothing changes (the screen flies the shape back).
  DropResult TryDrop(int shapeId, const std::vector<Cell>& cells);

  // A drop is complete: refill once the tray is empty, then test for the game's end; during the
  // tutorial, advance it instead.
  void OnEventPlaceShapeAfter(const PlaceShapeData& data);
  // Marks each waiting shape by whether it fits; if none does, grey everything and, once the
  // greying is done, raise "EventGameOver".
  void CheckGameOver();
  // The bomb was paid for: the waiting shape becomes a single square in the same slot.
  bool OnEventUseBomb(int shapeId);
  // The Add prop: a single square dropped on the empty cell `pos`.
  bool OnEventAddShapeBlock(Cell pos);
  // Update and Free (the revive) replace the waiting shapes by three single squares.
  void OnEventPropTimes(PropType type, GetRewardType rewardType);

  // The tutorial's current step, after kGuideNextStepDelay when isDelay.
  void NewGuide(bool isDelay);
  // kGuideRestartDelay later: "EventRestartGame".
  void DelayRestartGame();

  // Waiting shapes in tray order.
  const std::vector<TrayShape>& DicInitShape() const { return waiting_; }
  const TrayShape* FindShape(int shapeId) const;
  bool IsMarked(int shapeId) const;
  int ShapeId() const { return shapeId_; }  // the last id given
  bool CanTouchBomb() const { return canTouchBomb_; }
  bool CanTouchProp() const { return canTouchProp_; }
  // The greying runs and "EventGameOver" is on its way.
  bool IsGameOverPending() const { return gameOverTimer_.has_value(); }

 private:
  TrayShape* Find(int shapeId);
  ShapeData NewShape(const ShapeConfigData& config);
  void AddWaiting(TrayShape shape);
  void SetUpGuide(int step);
  // Greys the board's blocks and the unmarked waiting shapes' blocks one by one; returns how many.
  int SetAllGreySprite();
  void CancelGameOver();

  BlockBoard& board_;
  BlockPorts ports_;
  TimerScope timers_;
  int shapeId_ = 0;
  std::vector<TrayShape> waiting_;
  std::set<int> dropped_;  // shapes dropped whose "EventPlaceShapeAfter" has not come yet
  bool canTouchBomb_ = true;
  bool canTouchProp_ = true;
  std::optional<TimerScope::Id> gameOverTimer_;
};

}  // namespace gb::block
