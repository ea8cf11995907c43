/*
 * Keeps the star grid and the star records in step and answers the rules' questions about them.
 * The grid maps a cell to an id, and the id minus firstId_ is the index of the record that holds
 * colour and cell, so whatever moves a star must write both. A turn's removals leave gaps; Fall
 * packs the columns down, and CloseColumns, which judges a column by its bottom cell alone, has to
 * run after it.
 */
#include "games/star/rules/StarBoard.h"

#include <algorithm>
#include <deque>

namespace gb {
namespace {

constexpr int kRows = StarDefs::RowCount;
constexpr int kCols = StarDefs::ColCount;

bool Inside(int row, int col) {
  return row >= 0 && row < kRows && col >= 0 && col < kCols;
}

// The tap's neighbour order: above, below, left, right.
constexpr std::array<StarCell, 4> kNeighbours = {StarCell{1, 0}, StarCell{-1, 0}, StarCell{0, -1},
                                                 StarCell{0, 1}};

}  // namespace

StarBoard::StarBoard() = default;

StarId StarBoard::At(int row, int col) const {
  // Outside the board reads as no star, so the neighbour scans need no edge checks of their own.
  return Inside(row, col) ? grid_[Index(row, col)] : 0;
}

const BlockStar* StarBoard::Find(StarId id) const {
  // Ids from before the last Clear lie below firstId_ and find nothing. The pointer returned goes
  // into stars_, so a later Add or Clear can invalidate it.
  if (id < firstId_) return nullptr;
  const auto i = static_cast<std::size_t>(id - firstId_);
  if (i >= stars_.size() || stars_[i].Id == 0) return nullptr;
  return &stars_[i];
}

std::vector<BlockStar> StarBoard::Stars() const {
  std::vector<BlockStar> out;
  out.reserve(static_cast<std::size_t>(count_));
  for (StarId id : grid_) {
    if (id != 0) out.push_back(*Find(id));
  }
  return out;
}

StarId StarBoard::Add(StarCell at, StarColor color) {
  // Returns 0 and changes nothing when the cell is taken or off the board.
  if (!Inside(at.Row, at.Col) || At(at) != 0) return 0;
  const StarId id = firstId_ + static_cast<StarId>(stars_.size());
  stars_.push_back(BlockStar{id, color, at});
  grid_[Index(at.Row, at.Col)] = id;
  ++count_;
  return id;
}

void StarBoard::Remove(StarId id) {
  const BlockStar* star = Find(id);
  if (star == nullptr) return;
  grid_[Index(star->Cell.Row, star->Cell.Col)] = 0;
  // The record stays as a blank slot; erasing it would shift the later ones and break the
  // id-to-index rule.
  stars_[static_cast<std::size_t>(id - firstId_)].Id = 0;
  --count_;
}

void StarBoard::Clear() {
  // Must come before the clear, while the size still tells how many ids were given out: after 100
  // stars from id 1, the next is 101.
  firstId_ += static_cast<StarId>(stars_.size());
  stars_.clear();
  grid_.fill(0);
  count_ = 0;
}

void StarBoard::SetColor(StarId id, StarColor color) {
  if (Find(id) != nullptr) stars_[static_cast<std::size_t>(id - firstId_)].color = color;
}

void StarBoard::Rearrange(const std::vector<StarMove>& moves) {
  // All old cells are emptied before any new one is filled. In a single pass, a swap of two stars
  // would wipe the one just placed.
  for (const StarMove& m : moves) {
    if (Find(m.Id) != nullptr) grid_[Index(m.From.Row, m.From.Col)] = 0;
  }
  for (const StarMove& m : moves) {
    if (Find(m.Id) == nullptr) continue;
    grid_[Index(m.To.Row, m.To.Col)] = m.Id;
    stars_[static_cast<std::size_t>(m.Id - firstId_)].Cell = m.To;
  }
}

std::vector<StarId> StarBoard::FindGroup(StarCell from) const {
  std::vector<StarId> selected;
  const StarId first = At(from);
  if (first == 0) return selected;
  const StarColor color = Find(first)->color;
  std::array<bool, StarDefs::CellCount> listed{};
  // A star can enter the queue twice (from two neighbours); it enters the list once.
  std::deque<StarCell> queue{from};
  while (!queue.empty()) {
    const StarCell cur = queue.front();
    queue.pop_front();
    for (StarCell d : kNeighbours) {
      const int r = cur.Row + d.Row;
      const int c = cur.Col + d.Col;
      const StarId n = At(r, c);
      if (n != 0 && Find(n)->color == color && !listed[Index(r, c)]) queue.push_back({r, c});
    }
    // Marked when taken from the queue, not when added, so this check drops the second copy of a
    // cell.
    if (!listed[Index(cur.Row, cur.Col)]) {
      listed[Index(cur.Row, cur.Col)] = true;
      selected.push_back(At(cur));
    }
  }
  return selected;
}

bool StarBoard::IsEnded(std::vector<StarId>& leave) const {
  leave.clear();
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      const StarId id = At(r, c);
      if (id == 0) continue;
      const StarColor color = Find(id)->color;
      for (StarCell d : kNeighbours) {
        const StarId n = At(r + d.Row, c + d.Col);
        // One matching pair is enough to go on playing, and leave is then only partly filled.
        if (n != 0 && Find(n)->color == color) return false;
      }
      leave.push_back(id);
    }
  }
  return true;
}

std::vector<StarId> StarBoard::BiggestGroup() const {
  std::vector<StarId> best;
  std::array<bool, StarDefs::CellCount> seen{};
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      if (At(r, c) == 0 || seen[Index(r, c)]) continue;
      std::vector<StarId> group = FindGroup({r, c});
      for (StarId id : group) {
        const StarCell cell = Find(id)->Cell;
        // The whole group is marked, so its other stars do not start the same search again.
        seen[Index(cell.Row, cell.Col)] = true;
      }
      // Strictly greater: among groups of one size the earliest in row-major order stays.
      if (group.size() > best.size() && group.size() > 1) best = std::move(group);
    }
  }
  return best;
}

void StarBoard::MoveStar(StarCell from, StarCell to, std::vector<StarMove>& moves) {
  const StarId id = At(from);
  if (id == 0 || At(to) != 0) return;  // never two stars in one cell
  grid_[Index(from.Row, from.Col)] = 0;
  grid_[Index(to.Row, to.Col)] = id;
  // The record's cell follows the grid; count_ stays, as no star is added or lost.
  stars_[static_cast<std::size_t>(id - firstId_)].Cell = to;
  // A star the scan moves a second time keeps one movement, retargeted to its final cell.
  auto it =
      std::find_if(moves.begin(), moves.end(), [id](const StarMove& m) { return m.Id == id; });
  if (it == moves.end()) {
    moves.push_back(StarMove{id, from, to});
  } else {
    it->To = to;
  }
}

std::vector<StarMove> StarBoard::Fall() {
  std::vector<StarMove> moves;
  for (int i = 0; i < kRows; ++i) {
    for (int j = kCols - 1; j >= 0; --j) {
      if (At(i, j) != 0) continue;
      int k = 1;
      while (i + k < kRows && At(i + k, j) == 0) ++k;
      if (i + k >= kRows) continue;  // nothing above this gap
      // Shifts everything above the gap down by k, bottom first, so each target is already free.
      // With stars at rows 0, 3 and 5, the gap at row 1 has k = 2: 3 goes to 1 and 5 to 3. The gap
      // at row 2 then takes 3 to 2, and the last star is listed once, as 5 to 2.
      for (int l = i; l + k < kRows; ++l) {
        if (At(l + k, j) != 0) MoveStar({l + k, j}, {l, j}, moves);
      }
    }
  }
  return moves;
}

std::vector<StarMove> StarBoard::CloseColumns() {
  std::vector<StarMove> moves;
  for (int i = 0; i < kCols; ++i) {
    if (At(0, i) != 0) continue;
    int a = i + 1;
    while (a < kCols && At(0, a) == 0) ++a;
    // Column a and those right of it shift left by a - i, keeping their spacing. With columns 2
    // and 3 empty, i = 2 and a = 4, so 4 goes to 2 and 5 to 3. If no filled column remains, a
    // equals kCols and nothing moves.
    for (int j = 0; j < kRows; ++j) {
      for (int m = 0; a + m < kCols; ++m) {
        if (At(j, a + m) != 0) MoveStar({j, a + m}, {j, i + m}, moves);
      }
    }
  }
  return moves;
}

bool StarBoard::IsPackedDownAndLeft() const {
  bool emptyColumnSeen = false;
  for (int c = 0; c < kCols; ++c) {
    bool gap = false;
    for (int r = 0; r < kRows; ++r) {
      if (At(r, c) == 0) {
        gap = true;
      } else if (gap) {
        return false;  // a star above a hole
      }
    }
    // The column has no star above a hole by now, so an empty bottom cell means an empty column.
    const bool empty = At(0, c) == 0;
    if (!empty && emptyColumnSeen) return false;  // a column right of an empty one
    emptyColumnSeen = emptyColumnSeen || empty;
  }
  return true;
}

}  // namespace gb
