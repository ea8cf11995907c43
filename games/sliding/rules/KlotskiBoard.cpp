/*
 * Holds the sliding puzzle's board as a flat list of n * n cells and works out moves on it. Boards
 * come from Ordered or, after checks of size and content, from FromCells and FromNumbers.
 * TouchDirection tells which way the hole lies from a touched tile, and Slide moves the run of
 * tiles that way and reports each step. IsSolvable takes a bare list, so an arrangement can be
 * judged before a board is made from it.
 */
#include "games/sliding/rules/KlotskiBoard.h"

#include <cstdlib>

#include "games/sliding/rules/KlotskiDefs.h"

namespace gb {
namespace {

// The cell one step from `c` in direction `md`, in the rules' coordinates.
KlotskiCell Step(KlotskiCell c, MoveDirection md) {
  switch (md) {
    case MoveDirection::Left:
      return {c.Row - 1, c.Col};
    case MoveDirection::Right:
      return {c.Row + 1, c.Col};
    case MoveDirection::Up:
      return {c.Row, c.Col - 1};
    case MoveDirection::Down:
      return {c.Row, c.Col + 1};
  }
  return c;
}

// With exactly n * n entries and no slot taken twice, no slot can be left empty, so missing tiles
// need no separate check.
bool IsPermutationWithHole(int n, const std::vector<int>& cells) {
  const int count = n * n;
  if (static_cast<int>(cells.size()) != count) return false;
  // Tiles are 1 .. count - 1 and slot 0 is the hole's: a tile numbered 0 is no tile, not a
  // second way of writing the hole.
  std::vector<bool> seen(static_cast<std::size_t>(count), false);
  for (int v : cells) {
    const int slot = v == KlotskiBoard::Hole ? 0 : v;
    // The range tests must come before seen is indexed: for n = 3 a 9 gives slot 9 and is refused
    // there.
    if (v == 0 || slot < 0 || slot >= count || seen[static_cast<std::size_t>(slot)]) return false;
    seen[static_cast<std::size_t>(slot)] = true;
  }
  return true;
}

}  // namespace

KlotskiBoard KlotskiBoard::Ordered(int n) {
  KlotskiBoard b;
  b.n_ = n;
  for (int k = 1; k < n * n; ++k) b.cells_.push_back(k);
  b.cells_.push_back(Hole);
  return b;
}

std::optional<KlotskiBoard> KlotskiBoard::FromCells(int n, const std::vector<int>& cells) {
  // The size is tested first, so n * n is only worked out for 3 to 8.
  if (!KlotskiDefs::ValidSize(n) || !IsPermutationWithHole(n, cells)) return std::nullopt;
  KlotskiBoard b;
  b.n_ = n;
  b.cells_ = cells;
  return b;
}

std::optional<KlotskiBoard> KlotskiBoard::FromNumbers(int n, const std::vector<int>& numbers) {
  std::vector<int> cells = numbers;
  // A list of the wrong length fails in FromCells: 16 numbers for size 4 become 17 cells.
  cells.push_back(Hole);
  return FromCells(n, cells);
}

int KlotskiBoard::At(int row, int col) const {
  // The result cannot tell the hole from a cell off the board, so TouchDirection and Slide test
  // Inside first.
  if (!Inside(row, col)) return Hole;
  return cells_[static_cast<std::size_t>(Index(row, col))];
}

KlotskiCell KlotskiBoard::HoleCell() const {
  for (int k = 0; k < static_cast<int>(cells_.size()); ++k) {
    // This undoes Index: on size 4, k = 6 is Row 2, Col 1, and 1 * 4 + 2 is 6 again.
    if (cells_[static_cast<std::size_t>(k)] == Hole) return {k % n_, k / n_};
  }
  // Reached when no cell holds the hole; a default-made board, with n_ at 0, gives (-1, -1).
  return {n_ - 1, n_ - 1};
}

std::optional<KlotskiCell> KlotskiBoard::Find(int point) const {
  for (int k = 0; k < static_cast<int>(cells_.size()); ++k) {
    if (cells_[static_cast<std::size_t>(k)] == point) return KlotskiCell{k % n_, k / n_};
  }
  return std::nullopt;
}

std::optional<MoveDirection> KlotskiBoard::TouchDirection(int row, int col) const {
  if (!Inside(row, col) || At(row, col) == Hole) return std::nullopt;
  const KlotskiCell hole = HoleCell();
  // The touched cell is not the hole, so in a shared line the other coordinate must differ. A hole
  // at Row 3 and a touch at Row 1 give Right.
  if (hole.Col == col) return hole.Row > row ? MoveDirection::Right : MoveDirection::Left;
  if (hole.Row == row) return hole.Col > col ? MoveDirection::Down : MoveDirection::Up;
  return std::nullopt;
}

std::vector<KlotskiStep> KlotskiBoard::Slide(MoveDirection md, int row, int col) {
  std::vector<KlotskiStep> steps;
  if (!Inside(row, col) || At(row, col) == Hole) return steps;
  // The hole on side `md` of the touched cell, in its line.
  KlotskiCell hole{row, col};
  while (Inside(hole.Row, hole.Col) && At(hole.Row, hole.Col) != Hole) hole = Step(hole, md);
  // The walk left the board without meeting the hole, and no tile has moved yet.
  if (!Inside(hole.Row, hole.Col)) return steps;
  // Walk back from the hole to the touched cell, moving each tile into the cell ahead of it.
  const MoveDirection back = md == MoveDirection::Left    ? MoveDirection::Right
                             : md == MoveDirection::Right ? MoveDirection::Left
                             : md == MoveDirection::Up    ? MoveDirection::Down
                                                          : MoveDirection::Up;
  // On size 4 with the hole at Row 3, sliding Right from Row 1 moves the tile at Row 2 to 3, then
  // the one at Row 1 to 2.
  KlotskiCell to = hole;
  while (!(to == KlotskiCell{row, col})) {
    const KlotskiCell from = Step(to, back);
    const int point = At(from.Row, from.Col);
    cells_[static_cast<std::size_t>(Index(to.Row, to.Col))] = point;
    cells_[static_cast<std::size_t>(Index(from.Row, from.Col))] = Hole;
    steps.push_back({point, from, to});
    to = from;
  }
  return steps;
}

bool KlotskiBoard::IsSolved() const {
  const int count = n_ * n_;
  // The count is tested first because back() on an empty list is undefined.
  if (count == 0 || cells_.back() != Hole) return false;
  for (int k = 0; k + 1 < count; ++k) {
    if (cells_[static_cast<std::size_t>(k)] != k + 1) return false;
  }
  return true;
}

bool IsSolvable(int n, const std::vector<int>& cells) {
  // Past this check every target lies in 0 to count - 1 and none repeats, so each cycle closes.
  if (!IsPermutationWithHole(n, cells)) return false;
  // Parity of the permutation by cycle counting: each cycle of length L is L - 1 swaps.
  const int count = n * n;
  std::vector<int> target(cells.size());
  for (std::size_t k = 0; k < cells.size(); ++k) {
    // Each entry points to its solved position, with the hole counted as the last piece.
    target[k] = cells[k] == KlotskiBoard::Hole ? count - 1 : cells[k] - 1;
  }
  std::vector<bool> visited(cells.size(), false);
  int swaps = 0;
  int holeAt = 0;
  for (int k = 0; k < count; ++k) {
    // Noted before the visited test, since an earlier cycle may already have passed through the
    // hole's cell.
    if (cells[static_cast<std::size_t>(k)] == KlotskiBoard::Hole) holeAt = k;
    if (visited[static_cast<std::size_t>(k)]) continue;
    int length = 0;
    for (int j = k; !visited[static_cast<std::size_t>(j)];
         j = target[static_cast<std::size_t>(j)]) {
      visited[static_cast<std::size_t>(j)] = true;
      ++length;
    }
    swaps += length - 1;
  }
  // For size 3 with 1 to 7, the hole, then 8, one swap meets a distance of 1, so it is solvable.
  // With 8 and 7 exchanged and the hole last, one swap meets 0 and it is not.
  const int distance = (n - 1 - holeAt % n) + (n - 1 - holeAt / n);
  return swaps % 2 == distance % 2;
}

}  // namespace gb
