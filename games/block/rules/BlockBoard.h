#pragma once
// The block puzzle's board: cells, drops, line clearing with its wave, score, hammer, tutorial
// progress and the saved game. It owns the tray of the current game and is what the board
// screen's controller calls.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/TimerScope.h"
#include "games/block/rules/BlockGrid.h"
#include "games/block/rules/BlockPorts.h"
#include "games/block/rules/LineClear.h"
#include "games/block/rules/ShapeData.h"
#include "games/block/rules/TetrisGameData.h"

namespace gb::block {

class ShapeTray;

class BlockBoard {
 public:
  explicit BlockBoard(const BlockPorts& ports);
  ~BlockBoard();
  BlockBoard(const BlockBoard&) = delete;
  BlockBoard& operator=(const BlockBoard&) = delete;

  // Reads the tutorial progress, then ResetGame.
  void Init();
  // A new game: score 0, an empty grid, a new tray that fills itself, then the saved board when
  // the load flag asks to continue. Waves still running belong to the old game and stop.
  void ResetGame();

  static bool IsInsideMap(Cell c) { return BlockGrid::IsInsideMap(c); }
  bool IsEmployMap(Cell c) const { return grid_.IsEmployMap(c); }
  bool IsValidMapPos(Cell c) const { return grid_.IsValidMapPos(c); }
  bool CheckRow(int row) const { return grid_.CheckRow(row); }
  bool CheckColumn(int column) const { return grid_.CheckColumn(column); }
  // Whether the shape fits anywhere on empty cells now.
  bool CheckIsCanPlaceMap(const ShapeData& shape) const;
  // Whether the hammer has a target.
  bool IsPropRemove() const { return grid_.OccupiedCount() > 0; }

  const BlockGrid& Grid() const { return grid_; }
  ShapeTray& Tray() { return *tray_; }
  const ShapeTray& Tray() const { return *tray_; }

  int GameScore() const { return gameScore_; }
  int CurLevel() const { return curLevel_; }
  int HammerCount() const { return hammerCount_; }
  int FreshCount() const { return freshCount_; }
  int AddCount() const { return addCount_; }
  bool IsEndNewGuide() const { return isEndNewGuide_; }
  bool IsWaveRunning() const { return !waves_.empty(); }
  // Cells that running waves have still to empty: the board as the player will have it.
  CellMask PendingWaveCells() const;

  // During a drag: the shadow shows only when every cell is on the board and empty.
  void ShowShadow(const std::vector<Cell>& lstPos, const std::string& shadowSprite);
  // A shape's blocks are stored; full lines score and clear in a wave; then the tray hears of
  // it ("EventPlaceShapeAfter") and the game is saved.
  void OnEventPlaceShape(const PlaceShapeData& data);
  // The hammer: the occupied cells of the 3 x 3 square around pos, clipped at the edges, empty
  // at once and their blocks burst shortly after. No points; the game is saved at once.
  void PropRemove(Cell pos);
  // Normal colours again after the game-over greying (play resumes).
  void RefreshShape();
  // Mirrors of the game page's prop counts and level, kept for the saved game.
  void UpdatePropTime(int hammerCount, int freshCount, int addCount);
  void UpdateLevel(int level);

  // Completed tutorial steps (0..kGuideStepCount).
  int GetGuideStep() const;
  // One more step completed; the tutorial ends at kGuideStepCount.
  void SetGuideStep();

  // The record for the game as it stands, without the cells running waves will empty.
  TetrisGameData MakeSaveData() const;
  void SaveData();

 private:
  struct Wave {
    PlaceShapeData data;
    // Each step's cells with the serial of the block the wave is to remove there.
    std::vector<std::vector<std::pair<Cell, std::uint64_t>>> steps;
    std::size_t next = 0;
  };

  void UpdateScore(const PlaceShapeData& data, int num, Cell scorePos);
  void StartWave(const PlaceShapeData& data, const FullLines& lines, const WaveSpan& span);
  void RunWaveStep(std::uint64_t waveId);
  void PlaceShapeAfter(const PlaceShapeData& data);
  void CheckEmoji();
  void Destroy(Cell c, double delayTime, std::optional<std::uint64_t> serial = std::nullopt);
  void GetData(const TetrisGameData& saved);

  BlockPorts ports_;
  TimerScope waveTimers_;
  BlockGrid grid_;
  std::unique_ptr<ShapeTray> tray_;
  std::map<std::uint64_t, Wave> waves_;
  std::uint64_t lastWaveId_ = 0;
  bool isEndNewGuide_ = false;
  int gameScore_ = 0;
  int curLevel_ = 0;
  int hammerCount_ = kPropUsesPerGame;
  int freshCount_ = kPropUsesPerGame;
  int addCount_ = kPropUsesPerGame;
};

}  // namespace gb::block
