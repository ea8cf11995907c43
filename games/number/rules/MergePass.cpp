/*
 * Plans one round of merges on the number table and works out the resulting values, leaving the
 * table untouched. PlanMergePass feeds the examined cells in order to a single MergeSearch, whose
 * marks carry over from cell to cell, so an earlier cell's merges limit what later ones can take.
 * The search records who took in whom, and Result copies that into a plan. PlanUpgrades then
 * follows those records through chains of intakes to count the doublings of each target.
 */
#include "games/number/rules/MergePass.h"

#include <algorithm>
#include <array>
#include <optional>

namespace gb {
namespace {

constexpr int kRows = NumberDefs::TableRows;
constexpr int kCols = NumberDefs::ColCount;

template <class T>
using CellTable = std::array<std::array<T, kCols>, kRows>;

class MergeSearch {
 public:
  explicit MergeSearch(const NumberBoard& board) : board_(board) {}

  // Recursion ends because it enters only a neighbour that was just absorbed, and an absorbed cell
  // is no longer free for a later search. An equal block below does not stop the merge upward and
  // is not part of it.
  void From(NumberCell b) {
    const Block& block = board_.At(b);
    if (!block.IsNumber() || InUpgrade(b) || Of(removed_, b)) return;
    const std::optional<NumberCell> up = FreeEqual(b, -1, 0);
    const std::optional<NumberCell> down = FreeEqual(b, 1, 0);
    const std::optional<NumberCell> left = FreeEqual(b, 0, -1);
    const std::optional<NumberCell> right = FreeEqual(b, 0, 1);
    // A block already taken in cannot go up as well: it would count in two targets.
    if (up && !left && !right && !Taken(b)) {
      MergeUpward(b, *up);
      return;
    }
    for (const std::optional<NumberCell>& n : {up, down, left, right}) {
      // A search from an earlier neighbour may have taken this one meanwhile.
      if (!n || !IsFree(*n)) continue;
      Absorb(b, *n);
      if (!InUpgrade(b)) upgrade_.push_back(b);
      // The neighbour is marked removed only after its own search; marked earlier, the guard at
      // the top of From would return before it gathered anything.
      From(*n);
      Of(removed_, *n) = true;
    }
  }

  MergePlan Result() const {
    MergePlan plan;
    plan.moves = moves_;
    for (const NumberCell& t : upgrade_) plan.targets.push_back(Entry(t));
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) {
        if (!lists_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].empty())
          plan.gathered.push_back(Entry(NumberCell{r, c}));
      }
    }
    return plan;
  }

 private:
  MergeTarget Entry(NumberCell t) const {
    const Block& block = board_.At(t);
    return MergeTarget{block.id, t, block.Point, Of(lists_, t), Taken(t)};
  }

  // Example with four 8s: (3,2) has already gone up into (2,2), and now (2,1) goes up into (1,1).
  // The target (2,2) stands beside (2,1), so it joins (1,1) too and leaves the target list. Its
  // own list stays and still counts (3,2), giving three blocks and 8 x 2^3 = 64.
  void MergeUpward(NumberCell b, NumberCell up) {
    const int value = board_.At(up).Point;
    // Targets beside the block with the value above join the block above with it.
    for (int side : {-1, 1}) {
      const NumberCell x{b.Row, b.Col + side};
      if (x.Col < 0 || x.Col >= kCols) continue;
      const Block& bx = board_.At(x);
      if (!bx.IsNumber() || bx.Point != value || !InUpgrade(x) || Taken(x)) continue;
      Absorb(up, x);
      upgrade_.erase(std::remove(upgrade_.begin(), upgrade_.end(), x), upgrade_.end());
      Of(removed_, x) = true;
    }
    Absorb(up, b);
    upgrade_.push_back(up);
    Of(removed_, b) = true;
  }

  void Absorb(NumberCell target, NumberCell a) {
    std::vector<NumberCell>& list = Of(lists_, target);
    if (a == target || std::find(list.begin(), list.end(), a) != list.end()) return;
    list.push_back(a);
    Of(taken_, a) = true;
    moves_.push_back(MergeMove{board_.At(a).id, a, target});
  }

  // The neighbour of b at (dr, dc) when it is a number of b's value nobody has taken.
  std::optional<NumberCell> FreeEqual(NumberCell b, int dr, int dc) const {
    const NumberCell n{b.Row + dr, b.Col + dc};
    // The launcher row is never a neighbour.
    if (n.Row < 0 || n.Row >= NumberDefs::RowCount || n.Col < 0 || n.Col >= kCols) return {};
    const Block& bn = board_.At(n);
    if (!bn.IsNumber() || bn.Point != board_.At(b).Point || !IsFree(n)) return {};
    return n;
  }

  bool IsFree(NumberCell c) const { return !InUpgrade(c) && !Of(removed_, c) && !Taken(c); }
  bool Taken(NumberCell c) const { return Of(taken_, c); }
  bool InUpgrade(NumberCell c) const {
    return std::find(upgrade_.begin(), upgrade_.end(), c) != upgrade_.end();
  }

  template <class T>
  static T& Of(CellTable<T>& t, NumberCell c) {
    return t[static_cast<std::size_t>(c.Row)][static_cast<std::size_t>(c.Col)];
  }
  template <class T>
  static const T& Of(const CellTable<T>& t, NumberCell c) {
    return t[static_cast<std::size_t>(c.Row)][static_cast<std::size_t>(c.Col)];
  }

  const NumberBoard& board_;
  std::vector<NumberCell> upgrade_;  // targets, in order
  std::vector<MergeMove> moves_;
  // Direct intakes, stored under the cell that took them in.
  CellTable<std::vector<NumberCell>> lists_{};
  CellTable<bool> removed_{};
  // Set by Absorb and never cleared during a pass, which keeps a block out of a second target.
  CellTable<bool> taken_{};
};

// Every block reached from `start`'s list, following the lists of the blocks reached, once each.
std::vector<NumberCell> Reached(const MergePlan& plan, const std::vector<NumberCell>& start) {
  auto listOf = [&plan](NumberCell c) -> const std::vector<NumberCell>* {
    for (const MergeTarget& t : plan.gathered) {
      if (t.cell == c) return &t.absorbed;
    }
    return nullptr;
  };
  std::vector<NumberCell> seen;
  // Lists are pushed in reverse so that the stack pops them in their original order. In the
  // example of four 8s the result is (2,2), (3,2), (2,1).
  std::vector<NumberCell> todo(start.rbegin(), start.rend());
  while (!todo.empty()) {
    const NumberCell c = todo.back();
    todo.pop_back();
    if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
    seen.push_back(c);
    if (const std::vector<NumberCell>* list = listOf(c))
      todo.insert(todo.end(), list->rbegin(), list->rend());
  }
  return seen;
}

}  // namespace

MergePlan PlanMergePass(const NumberBoard& board, std::span<const NumberCell> examine) {
  MergeSearch search(board);
  // From indexes the table without a range check, so cells outside it are dropped here.
  for (const NumberCell& c : examine) {
    if (NumberBoard::InTable(c)) search.From(c);
  }
  return search.Result();
}

// A target that was itself taken in still gets an entry, with survives false; its blocks are also
// counted in the target that took it.
std::vector<Upgrade> PlanUpgrades(const MergePlan& plan) {
  std::vector<Upgrade> out;
  for (const MergeTarget& t : plan.targets) {
    Upgrade u{t.id, t.cell, t.Point, t.Point, 0, !t.taken, Reached(plan, t.absorbed)};
    u.absorbedCount = static_cast<int>(u.removed.size());
    int value = t.Point;
    // Doubling step by step stops at the maximum, while absorbedCount keeps the full number of
    // blocks even when the value was capped.
    for (int i = 0; i < u.absorbedCount && value < NumberDefs::MaxValue; ++i)
      value = NumberDefs::Doubled(value);
    u.newPoint = value;
    out.push_back(std::move(u));
  }
  return out;
}

}  // namespace gb
