#pragma once
// The board of the sliding-tile puzzle: N x N cells in reading order, tiles 1 .. N*N-1 and one
// hole. A cell is (Row, Col) with Row across (0 = left) and Col down (0 = top); entry k of every
// list belongs to Row = k mod N, Col = k div N.
#include <optional>
#include <vector>

#include "core/SharedTypes.h"

namespace gb {

struct KlotskiCell {
  int Row = 0;
  int Col = 0;
  friend bool operator==(KlotskiCell, KlotskiCell) = default;
};

// One tile of a slide, moved one cell from `from` to `to`.
struct KlotskiStep {
  int Point = 0;
  KlotskiCell from;
  KlotskiCell to;
};

class KlotskiBoard {
 public:
  static constexpr int Hole = -1;

  KlotskiBoard() = default;
  // An ordered board of size n.
  static KlotskiBoard Ordered(int n);
  // The board of `cells` (tile numbers in reading order, Hole for the hole); nullopt unless it
  // is a square of 3..8 holding each of 1 .. N*N-1 once and one hole.
  static std::optional<KlotskiBoard> FromCells(int n, const std::vector<int>& cells);
  // `numbers` (N*N-1 tiles in reading order) with the hole in the bottom-right corner.
  static std::optional<KlotskiBoard> FromNumbers(int n, const std::vector<int>& numbers);

  int Size() const { return n_; }
  const std::vector<int>& Cells() const { return cells_; }
  int At(int row, int col) const;  // Hole outside the board too
  bool Inside(int row, int col) const { return row >= 0 && col >= 0 && row < n_ && col < n_; }
  KlotskiCell HoleCell() const;
  std::optional<KlotskiCell> Find(int point) const;

  // The direction a touch on (row, col) slides: toward the hole when it shares the screen row
  // (same Col) or screen column (same Row); nullopt for the hole or a tile in neither line.
  std::optional<MoveDirection> TouchDirection(int row, int col) const;
  // Slides the run of tiles from (row, col) up to the hole on side `md` one cell toward it, the
  // tile next to the hole first; the hole ends on (row, col). Empty when there is no such hole.
  std::vector<KlotskiStep> Slide(MoveDirection md, int row, int col);

  // The hole bottom right and every tile at reading position k holding k + 1.
  bool IsSolved() const;

  friend bool operator==(const KlotskiBoard&, const KlotskiBoard&) = default;

 private:
  int Index(int row, int col) const { return col * n_ + row; }
  int n_ = 0;
  std::vector<int> cells_;
};

// Whether `cells` (reading order, Hole for the hole) can be slid into the solved board: the
// parity of the permutation of all N*N cells must equal the parity of the hole's distance from
// the bottom-right corner, since every move swaps the hole with a neighbour.
bool IsSolvable(int n, const std::vector<int>& cells);

}  // namespace gb
