#pragma once
// The 10 x 10 cells of the board. Each stored block gets a serial, so a delayed removal can tell
// the block it meant from one dropped on the same cell since.
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/block/rules/Cell.h"
#include "games/block/rules/ShapeBlockData.h"

namespace gb::block {

using CellMask = std::bitset<kCellCount>;  // bit CellIndex(c)

struct PlacedBlock {
  ShapeBlockData data;
  std::uint64_t serial = 0;  // unique per stored block, increasing in storing order
};

class BlockGrid {
 public:
  static bool IsInsideMap(Cell c) { return IsInsideBoard(c); }
  // Callers keep c inside the board.
  bool IsEmployMap(Cell c) const { return cells_[CellIndex(c)].has_value(); }
  bool IsValidMapPos(Cell c) const { return IsInsideMap(c) && !IsEmployMap(c); }
  bool CheckRow(int row) const;
  bool CheckColumn(int column) const;

  const PlacedBlock* At(Cell c) const;
  // Stores a block (replacing any) and returns its serial.
  std::uint64_t Put(Cell c, ShapeBlockData data);
  // Empties the cell if it holds the block with `serial` (any block when serial is nullopt).
  bool Remove(Cell c, std::optional<std::uint64_t> serial = std::nullopt);
  void Clear();

  int EmptyCount() const { return kCellCount - count_; }
  int OccupiedCount() const { return count_; }
  CellMask Occupied() const;
  // Occupied cells in storing order.
  std::vector<Cell> CellsInStoringOrder() const;

 private:
  std::array<std::optional<PlacedBlock>, kCellCount> cells_{};
  int count_ = 0;
  std::uint64_t lastSerial_ = 0;
};

// True if the shape's blocks (offsets) fit on cells free in `blocked` for some anchor (i, j) in
// 0..9 x 0..9; catalogue shapes have offsets on both sides of 0, so that covers every placement.
bool FitsSomewhere(const std::vector<ShapeBlockData>& blocks, const CellMask& blocked);

}  // namespace gb::block
