#pragma once
// The 10 x 10 star board: which star sits in which cell, the group a tap finds, the end test, the
// biggest group for the idle hint, and the two settling passes (falling, closing of columns). No
// view, no clock: the manager times and shows what the board decides.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/star/rules/StarColor.h"
#include "games/star/rules/StarDefs.h"

namespace gb {

using StarId = std::int32_t;  // 0 = no star

struct StarCell {
  int Row = 0;  // GridX
  int Col = 0;  // GridY
  friend bool operator==(StarCell, StarCell) = default;
};

struct BlockStar {
  StarId Id = 0;
  StarColor color = StarColor::Red;
  StarCell Cell;
};

// One star's movement of a settling pass: from where it stood to where it comes to rest.
struct StarMove {
  StarId Id = 0;
  StarCell From;
  StarCell To;
};

class StarBoard {
 public:
  StarBoard();

  StarId At(int row, int col) const;
  StarId At(StarCell c) const { return At(c.Row, c.Col); }
  const BlockStar* Find(StarId id) const;
  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  // Every star in row-major order (row 0 first, columns left to right).
  std::vector<BlockStar> Stars() const;

  StarId Add(StarCell at, StarColor color);  // the cell must be empty
  void Remove(StarId id);
  void Clear();
  void SetColor(StarId id, StarColor color);
  // Puts each listed star on its new cell at once; the cells taken must be the cells left.
  void Rearrange(const std::vector<StarMove>& moves);

  // The group joined edge to edge from the star at `from`, tapped star first, then breadth first
  // looking above, below, left and right; empty for an empty cell.
  std::vector<StarId> FindGroup(StarCell from) const;
  // True when no star has a neighbour of its colour; `leave` then holds every star in row-major
  // order (it is of no use when the result is false).
  bool IsEnded(std::vector<StarId>& leave) const;
  // The biggest group of two or more, the first in row-major order among equals; empty if none.
  std::vector<StarId> BiggestGroup() const;

  // Stars fall toward row 0, keeping their order in the column. Each star that moves is listed
  // once, with its final cell, even when the scan moves it more than once.
  std::vector<StarMove> Fall();
  // Empty columns close toward column 0, keeping the columns' order; each star once, as above.
  std::vector<StarMove> CloseColumns();

  bool IsPackedDownAndLeft() const;

 private:
  static std::size_t Index(int row, int col) {
    return static_cast<std::size_t>(row * StarDefs::ColCount + col);
  }
  void MoveStar(StarCell from, StarCell to, std::vector<StarMove>& moves);

  std::array<StarId, StarDefs::CellCount> grid_{};
  std::vector<BlockStar> stars_;  // by id - firstId_; a removed star has Id 0
  StarId firstId_ = 1;            // ids are never reused, even across boards
  int count_ = 0;
};

}  // namespace gb
