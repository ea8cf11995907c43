/*
 * Keeps the tiles of a square board in an unordered list and plays swipes on it. Slide visits the
 * lines from the target wall outwards and hands each tile to sub_move, which moves it, merges it
 * into an equal tile or leaves it, and records a step for the view. A merge sets is_sum, which
 * stays set until ClearSums, so that has to be called between swipes. EntryCell then offers a
 * place for a new tile, and IsDead tells when no swipe can change the board.
 */
#include "games/merge/rules/CompoundBoard.h"

#include <array>

#include "games/merge/rules/CompoundDefs.h"

namespace gb {
namespace {

constexpr int kLast = CompoundDefs::RowCount - 1;

bool OnBoard(Cell c) {
  return c.Row >= 0 && c.Row <= kLast && c.Col >= 0 && c.Col <= kLast;
}

// The result may lie off the board; sub_move checks it with OnBoard.
Cell Toward(MoveDirection nap, int row, int col, int d) {
  switch (nap) {
    case MoveDirection::Left:
      return {row, col - d};
    case MoveDirection::Right:
      return {row, col + d};
    case MoveDirection::Up:
      return {row - d, col};
    case MoveDirection::Down:
      return {row + d, col};
  }
  return {row, col};
}

bool Horizontal(MoveDirection md) {
  return md == MoveDirection::Left || md == MoveDirection::Right;
}

// Lines perpendicular to the swipe, nearest the target wall first; the wall line cannot move.
std::array<int, 3> LineOrder(MoveDirection md) {
  // Nearer tiles have to settle first, because sub_move expects those ahead to be packed against
  // the wall already.
  if (md == MoveDirection::Left || md == MoveDirection::Up) return {1, 2, 3};
  return {2, 1, 0};
}

bool Mergeable(int num) {
  return num < CompoundDefs::max_num_tile;
}

using ValueGrid = CompoundBoard::ValueGrid;

// A full board is tested 16 times per swipe; one pass over the tile list serves all of them.
bool CellHolds(const ValueGrid& values, int row, int col) {
  // Looks only right and down. A match to the left or above shows up when the other tile of the
  // pair is tested.
  const int v = values[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  if (v == 0) return false;
  if (row < kLast &&
      values[static_cast<std::size_t>(row + 1)][static_cast<std::size_t>(col)] == v &&
      Mergeable(v)) {
    return false;
  }
  if (col < kLast &&
      values[static_cast<std::size_t>(row)][static_cast<std::size_t>(col + 1)] == v &&
      Mergeable(v)) {
    return false;
  }
  return true;
}

}  // namespace

// Cells without a tile stay 0. Rows and columns index the grid unchecked, so tiles must lie on the
// board.
ValueGrid CompoundBoard::Values() const {
  ValueGrid g{};
  for (const BlockNumber& t : fs_) {
    g[static_cast<std::size_t>(t.Row)][static_cast<std::size_t>(t.Col)] = t.Num;
  }
  return g;
}

// The pointer leads into the tile list, so adding, merging or restoring tiles can invalidate it.
const BlockNumber* CompoundBoard::At(int row, int col) const {
  for (const BlockNumber& t : fs_) {
    if (t.Row == row && t.Col == col) return &t;
  }
  return nullptr;
}

// Does not check that the cell is free. Ids count up and a removed tile's id is not handed out
// again by the next Add.
TileId CompoundBoard::Add(int num, int row, int col) {
  TileId id = nextId_++;
  fs_.push_back(BlockNumber{num, row, col, false, id});
  return id;
}

void CompoundBoard::ClearSums() {
  for (BlockNumber& t : fs_) t.is_sum = false;
}

std::vector<NumberInfo> CompoundBoard::Snapshot() const {
  std::vector<NumberInfo> out;
  SnapshotInto(out);
  return out;
}

void CompoundBoard::SnapshotInto(std::vector<NumberInfo>& out) const {
  out.resize(fs_.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = NumberInfo{fs_[i].Col, fs_[i].Row, fs_[i].Num};
  }
}

// The tiles get new ids, so ids held from before the call no longer match.
void CompoundBoard::Restore(const std::vector<NumberInfo>& tiles) {
  fs_.clear();
  for (const NumberInfo& t : tiles) Add(t.Num, t.Row, t.Col);
}

MoveResult CompoundBoard::Slide(MoveDirection md) {
  MoveResult result;
  Slide(md, result);
  return result;
}

void CompoundBoard::Slide(MoveDirection md, MoveResult& result) {
  result.Moved = false;
  result.Steps.clear();
  const bool horizontal = Horizontal(md);
  for (int line : LineOrder(md)) {
    // The size is read on each pass because a merge removes a tile.
    for (int j = 0; j < static_cast<int>(fs_.size()); ++j) {
      const BlockNumber& t = fs_.data()[j];
      // A moved tile lands on a line already handled, so it does not move twice in one swipe.
      if ((horizontal ? t.Col : t.Row) != line) continue;
      if (sub_move(md, t.Row, t.Col, j, result.Steps)) result.Moved = true;
    }
  }
}

bool CompoundBoard::sub_move(MoveDirection nap, int row, int col, int& j,
                             std::vector<SlideStep>& steps) {
  // Plain arrays: this runs for every tile of every swipe, and the bot plays it in debug builds.
  constexpr int kReach = CompoundDefs::RowCount - 1;
  Cell cells[kReach];  // the cell at distance d + 1
  int ahead[kReach];   // list index of the tile standing there, or -1
  for (int d = 0; d < kReach; ++d) {
    cells[d] = Toward(nap, row, col, d + 1);
    ahead[d] = -1;
  }
  // d: how far a tile of the same line stands ahead of (row, col) in the swipe's direction.
  const bool horizontal = Horizontal(nap);
  // Makes the distance positive ahead of the tile: swiping left from column 3 with a tile in
  // column 1 gives 2, and swiping right from 0 towards 2 also gives 2.
  const int sign = nap == MoveDirection::Left || nap == MoveDirection::Up ? 1 : -1;
  const int count = static_cast<int>(fs_.size());
  BlockNumber* tiles = fs_.data();
  for (int i = 0; i < count; ++i) {
    const BlockNumber& t = tiles[i];
    int d = 0;
    if (horizontal) {
      if (t.Row == row) d = sign * (col - t.Col);
    } else if (t.Col == col) {
      d = sign * (row - t.Row);
    }
    // Drops the tile itself and other lines, both 0, and tiles behind it, which are negative.
    if (d >= 1 && d <= kReach) ahead[d - 1] = i;
  }
  BlockNumber& self = tiles[j];
  // Tries the farthest cell first, so the tile travels as far as it can in one step.
  for (int d = kReach; d >= 1; --d) {
    const Cell target = cells[d - 1];
    const int other = ahead[d - 1];
    if (OnBoard(target) && other == -1) {
      self.Row = target.Row;
      self.Col = target.Col;
      steps.push_back(SlideStep{self.Id, target, 0, 0});
      return true;
    }
    if (other == -1) continue;
    BlockNumber& into = tiles[other];
    // A tile in between blocks the merge: in 2 4 2 swiped left, the last 2 cannot reach the first.
    const bool gapBefore = d == 1 || ahead[d - 2] == -1;
    // A tile made in this swipe refuses another merge, so 2 2 4 swiped left ends as 4 4 and not 8.
    if (!into.is_sum && gapBefore && into.Num == self.Num && Mergeable(into.Num) &&
        Mergeable(self.Num)) {
      into.Num *= 2;
      into.is_sum = true;
      // Recorded before the erase, which invalidates both references. The tile merged into keeps
      // its id and place.
      steps.push_back(SlideStep{self.Id, Cell{into.Row, into.Col}, into.Id, into.Num});
      fs_.erase(fs_.begin() + j);
      // The next tile has shifted into this index; without the step back, Slide's loop would skip
      // it.
      --j;
      return true;
    }
  }
  return false;
}

std::optional<Cell> CompoundBoard::EntryCell(MoveDirection nap, int row, int col) const {
  switch (nap) {
    case MoveDirection::Left:
      col = kLast;
      break;
    case MoveDirection::Right:
      col = 0;
      break;
    case MoveDirection::Up:
      row = kLast;
      break;
    case MoveDirection::Down:
      row = 0;
      break;
  }
  // Walks the line opposite the target wall from the given cell and wraps round. A left swipe with
  // row 2 tries rows 2, 3, 0 and 1 of the last column; a full line gives no cell.
  for (int tries = 0; tries < CompoundDefs::RowCount; ++tries) {
    if (IsFree(row, col)) return Cell{row, col};
    if (Horizontal(nap)) {
      row = (row + 1) % CompoundDefs::RowCount;
    } else {
      col = (col + 1) % CompoundDefs::ColCount;
    }
  }
  return std::nullopt;
}

bool CompoundBoard::is_set_Chip(int row, int col) const {
  return CellHolds(Values(), row, col);
}

bool CompoundBoard::IsDead() const {
  const ValueGrid values = Values();
  // Looking right and down from each cell covers every neighbouring pair once; one empty cell or
  // one mergeable pair is enough to go on.
  for (int row = 0; row < CompoundDefs::RowCount; ++row) {
    for (int col = 0; col < CompoundDefs::ColCount; ++col) {
      if (!CellHolds(values, row, col)) return false;
    }
  }
  return true;
}

}  // namespace gb
