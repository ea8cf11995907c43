#pragma once
// The number game's table: 7 board rows and the launcher row below them, 5 columns. Each cell is
// empty, a number block (a power of two) or the coin. Blocks keep an id for their view.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/number/rules/NumberDefs.h"

namespace gb {

using BlockId = std::uint32_t;  // 0 = no block

struct NumberCell {
  int Row = 0;
  int Col = 0;
  friend bool operator==(const NumberCell&, const NumberCell&) = default;
};

struct Block {
  BlockId id = 0;
  int Point = 0;  // 0 for the coin
  bool isCoin = false;
  bool Empty() const { return id == 0; }
  bool IsNumber() const { return id != 0 && !isCoin; }
};

// One move of a settling step: the block goes up its column to the first free cell.
struct SettleMove {
  BlockId id = 0;
  int fromRow = 0;
  int toRow = 0;
  int col = 0;
  bool claimCoin = false;  // it lands in the coin's cell and collects it
  BlockId coin = 0;        // the coin it collects
};

class NumberBoard {
 public:
  using Values = std::array<std::array<int, NumberDefs::ColCount>, NumberDefs::TableRows>;

  static bool InTable(NumberCell c) {
    return c.Row >= 0 && c.Row < NumberDefs::TableRows && c.Col >= 0 &&
           c.Col < NumberDefs::ColCount;
  }

  const Block& At(NumberCell c) const { return cells_[Index(c)]; }
  const Block& At(int row, int col) const { return At(NumberCell{row, col}); }
  // A new block in an empty cell; its id.
  BlockId Put(NumberCell c, int point, bool isCoin = false);
  // Ids for blocks made outside the table (the waiting block), and placing such a block.
  BlockId NewId() { return ++lastId_; }
  void Place(NumberCell c, Block b) { cells_[Index(c)] = b; }
  void SetPoint(NumberCell c, int point) { cells_[Index(c)].Point = point; }
  void Remove(NumberCell c) { cells_[Index(c)] = Block{}; }
  void Clear();
  std::optional<NumberCell> Find(BlockId id) const;
  std::optional<NumberCell> CoinCell() const;

  // The moves of one settling step (column by column, top to bottom) applied to the table.
  std::vector<SettleMove> Settle();

  bool BoardEmpty() const;  // rows 0 to 6 hold no block
  bool Packed() const;      // no block (or coin) below an empty cell of its column
  int CountBlocks() const;  // number blocks and the coin in rows 0 to 6
  // For tests and records: values by cell, 0 empty, -1 the coin.
  Values ValueGrid() const;

 private:
  static std::size_t Index(NumberCell c) {
    return static_cast<std::size_t>(c.Row * NumberDefs::ColCount + c.Col);
  }

  std::array<Block, NumberDefs::TableRows * NumberDefs::ColCount> cells_{};
  BlockId lastId_ = 0;
};

}  // namespace gb
