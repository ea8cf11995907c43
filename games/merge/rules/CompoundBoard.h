#pragma once
// The 4 x 4 board of the sliding merge game: the tile list, the slide-and-merge of one swipe, where
// a new tile enters, and the end test. No view, no clock, no randomness: the manager supplies
// those.
#include <array>
#include <optional>
#include <vector>

#include "core/SharedTypes.h"
#include "games/merge/rules/BlockNumber.h"
#include "games/merge/rules/CompoundDefs.h"
#include "games/merge/rules/NumberInfo.h"

namespace gb {

struct Cell {
  int Row = 0;
  int Col = 0;
  friend bool operator==(Cell, Cell) = default;
};

// One tile's step during a swipe. `Into` is non-zero when the tile merged: it slid onto that tile,
// which now holds `NewNum`, and left the board.
struct SlideStep {
  TileId Id = 0;
  Cell To;
  TileId Into = 0;
  int NewNum = 0;
};

struct MoveResult {
  bool Moved = false;
  std::vector<SlideStep> Steps;  // in the order they happened
};

class CompoundBoard {
 public:
  using ValueGrid = std::array<std::array<int, CompoundDefs::ColCount>, CompoundDefs::RowCount>;

  // Tile-list order decides the visiting order within a line and the saved order.
  const std::vector<BlockNumber>& Tiles() const { return fs_; }
  const BlockNumber* At(int row, int col) const;
  bool IsFree(int row, int col) const { return At(row, col) == nullptr; }
  ValueGrid Values() const;  // [row][col], 0 = empty

  TileId Add(int num, int row, int col);
  void Clear() { fs_.clear(); }
  void ClearSums();
  std::vector<NumberInfo> Snapshot() const;
  void SnapshotInto(std::vector<NumberInfo>& out) const;  // reuses out's storage
  void Restore(const std::vector<NumberInfo>& tiles);

  // Slides every tile toward the wall `md` points at. Lines nearest the wall go first, so the
  // tiles already handled in a line form an unbroken run from the wall.
  MoveResult Slide(MoveDirection md);
  void Slide(MoveDirection md, MoveResult& result);  // reuses result's storage
  // Slides the tile at list index j, standing at (row, col), one step toward `nap`: to the farthest
  // empty cell, or onto an equal tile that has not merged yet. A merge removes the tile from the
  // list and steps j back by one so the caller's walk continues with the next tile.
  bool sub_move(MoveDirection nap, int row, int col, int& j, std::vector<SlideStep>& steps);

  // The first free cell on the edge opposite `nap`, starting from the drawn cell and advancing
  // along the edge; nullopt when the edge is full.
  std::optional<Cell> EntryCell(MoveDirection nap, int row, int col) const;

  // Whether the cell holds a tile that cannot merge with its lower or right neighbour.
  bool is_set_Chip(int row, int col) const;
  // Full, and no two neighbours can merge.
  bool IsDead() const;

 private:
  std::vector<BlockNumber> fs_;
  TileId nextId_ = 1;
};

}  // namespace gb
