/*
 * Keeps the board's blocks, one optional per cell, with a running count and serial. Storing and
 * removing adjust the count only when a cell changes between empty and occupied, so no scan is
 * needed. The fit search reads a mask instead of the grid, so callers can test a board other than
 * the stored one.
 */
#include "games/block/rules/BlockGrid.h"

#include <algorithm>
#include <utility>

namespace gb::block {

bool BlockGrid::CheckRow(int row) const {
  for (int x = 0; x < kBoardSize; ++x) {
    if (!IsEmployMap({x, row})) return false;
  }
  return true;
}

bool BlockGrid::CheckColumn(int column) const {
  for (int y = 0; y < kBoardSize; ++y) {
    if (!IsEmployMap({column, y})) return false;
  }
  return true;
}

const PlacedBlock* BlockGrid::At(Cell c) const {
  if (!IsInsideMap(c)) return nullptr;
  const auto& cell = cells_[CellIndex(c)];
  return cell ? &*cell : nullptr;
}

// Replacing a block leaves the count alone but gives a new serial, so a removal waiting for the
// old block no longer matches. There is no bounds check: c must be on the board.
std::uint64_t BlockGrid::Put(Cell c, ShapeBlockData data) {
  auto& cell = cells_[CellIndex(c)];
  if (!cell) ++count_;
  cell = PlacedBlock{std::move(data), ++lastSerial_};
  return lastSerial_;
}

bool BlockGrid::Remove(Cell c, std::optional<std::uint64_t> serial) {
  if (!IsInsideMap(c)) return false;
  auto& cell = cells_[CellIndex(c)];
  if (!cell || (serial && cell->serial != *serial)) return false;
  cell.reset();
  --count_;
  return true;
}

// lastSerial_ runs on, so a removal left from before the clear can't hit a later block.
void BlockGrid::Clear() {
  for (auto& cell : cells_) cell.reset();
  count_ = 0;
}

CellMask BlockGrid::Occupied() const {
  CellMask mask;
  for (int i = 0; i < kCellCount; ++i) {
    if (cells_[i]) mask.set(i);
  }
  return mask;
}

std::vector<Cell> BlockGrid::CellsInStoringOrder() const {
  std::vector<std::pair<std::uint64_t, Cell>> order;
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      if (const PlacedBlock* b = At({x, y})) order.emplace_back(b->serial, Cell{x, y});
    }
  }
  std::sort(order.begin(), order.end());
  std::vector<Cell> cells;
  cells.reserve(order.size());
  for (const auto& [serial, cell] : order) cells.push_back(cell);
  return cells;
}

bool FitsSomewhere(const std::vector<ShapeBlockData>& blocks, const CellMask& blocked) {
  for (int i = 0; i < kBoardSize; ++i) {
    for (int j = 0; j < kBoardSize; ++j) {
      bool all = true;
      for (const ShapeBlockData& b : blocks) {
        Cell c{b.X + i, b.Y + j};
        // The bounds test must come first, as (0, 10) would index the same bit as (1, 0).
        if (!IsInsideBoard(c) || blocked.test(CellIndex(c))) {
          all = false;
          break;
        }
      }
      if (all) return true;
    }
  }
  return false;
}

}  // namespace gb::block
