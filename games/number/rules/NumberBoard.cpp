/*
 * Holds the table of blocks; here Put, Clear and Settle change it and the other methods only read
 * it. Settling and searching cover the launcher row, while CountBlocks and Packed look at the
 * RowCount rows alone.
 */
#include "games/number/rules/NumberBoard.h"

namespace gb {

// Overwrites whatever the cell held and gives the block a fresh id. A coin stores point 0 whatever
// value is passed in.
BlockId NumberBoard::Put(NumberCell c, int point, bool isCoin) {
  Block& b = cells_[Index(c)];
  b = Block{++lastId_, isCoin ? 0 : point, isCoin};
  return b.id;
}

void NumberBoard::Clear() {
  cells_.fill(Block{});
}

std::optional<NumberCell> NumberBoard::Find(BlockId id) const {
  if (id == 0) return std::nullopt;
  for (int r = 0; r < NumberDefs::TableRows; ++r) {
    for (int c = 0; c < NumberDefs::ColCount; ++c) {
      if (At(r, c).id == id) return NumberCell{r, c};
    }
  }
  return std::nullopt;
}

std::optional<NumberCell> NumberBoard::CoinCell() const {
  for (int r = 0; r < NumberDefs::TableRows; ++r) {
    for (int c = 0; c < NumberDefs::ColCount; ++c) {
      if (At(r, c).isCoin) return NumberCell{r, c};
    }
  }
  return std::nullopt;
}

// Moves blocks toward row 0, column by column, keeping their order. With row 0 empty and blocks in
// rows 1 and 3, they end in rows 0 and 1, each reported as one move.
std::vector<SettleMove> NumberBoard::Settle() {
  std::vector<SettleMove> moves;
  for (int c = 0; c < NumberDefs::ColCount; ++c) {
    int gap = -1;
    bool claim = false;
    for (int r = 0; r < NumberDefs::TableRows; ++r) {
      const Block here = At(r, c);
      if (gap < 0) {
        // The coin's cell is free space for the first block that comes up to it.
        if (here.Empty() || here.isCoin) {
          gap = r;
          claim = here.isCoin;
        }
        continue;
      }
      if (here.Empty()) continue;
      // The claimed coin's id is read before the next line overwrites its cell. Only the first
      // block to move can claim it; a coin met after a gap moves up like any other block.
      SettleMove move{here.id, r, gap, c, claim, claim ? At(gap, c).id : 0};
      cells_[Index({gap, c})] = here;
      cells_[Index({r, c})] = Block{};
      moves.push_back(move);
      claim = false;
      ++gap;
    }
  }
  return moves;
}

bool NumberBoard::BoardEmpty() const {
  return CountBlocks() == 0;
}

int NumberBoard::CountBlocks() const {
  int n = 0;
  for (int r = 0; r < NumberDefs::RowCount; ++r) {
    for (int c = 0; c < NumberDefs::ColCount; ++c) n += At(r, c).Empty() ? 0 : 1;
  }
  return n;
}

bool NumberBoard::Packed() const {
  for (int c = 0; c < NumberDefs::ColCount; ++c) {
    bool gapSeen = false;
    for (int r = 0; r < NumberDefs::RowCount; ++r) {
      if (At(r, c).Empty()) {
        gapSeen = true;
      } else if (gapSeen) {
        return false;
      }
    }
  }
  return true;
}

NumberBoard::Values NumberBoard::ValueGrid() const {
  Values v{};
  for (int r = 0; r < NumberDefs::TableRows; ++r) {
    for (int c = 0; c < NumberDefs::ColCount; ++c) {
      const Block& b = At(r, c);
      // Coins become -1 because their stored point is 0, the value that stands for an empty cell.
      v[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
          b.Empty() ? 0 : (b.isCoin ? -1 : b.Point);
    }
  }
  return v;
}

}  // namespace gb
