/*
 * Searches sliding boards packed into one 64-bit integer, which doubles as hash key and is changed
 * by bit operations. The 3 x 3 solver walks down a table of distances filled once, outward from
 * the goal. The 4 x 4 solver searches forward from the given board and then follows parent links
 * back from the goal. Both use the same helpers to find the hole, list its neighbours and slide a
 * tile.
 */
#include "KlotskiSolver.h"

#include <array>
#include <cstdlib>
#include <deque>
#include <queue>
#include <unordered_map>

namespace gb::test {
namespace {

// Cells packed four bits each (hole 0), cell k in bits 4k .. 4k+3.
using Packed = std::uint64_t;

// Room for sixteen cells with values up to 15. {1, 2, -1} packs to 1 + 2 * 16 = 33.
Packed Pack(const std::vector<int>& cells) {
  Packed p = 0;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    p |= static_cast<Packed>(cells[k] < 0 ? 0 : cells[k]) << (4 * k);
  }
  return p;
}

int CellOf(Packed p, int k) {
  return static_cast<int>((p >> (4 * k)) & 0xF);
}

// Only `count` cells are read, because the unused high bits of a 3 x 3 are zero too and would look
// like holes.
int HoleOf(Packed p, int count) {
  for (int k = 0; k < count; ++k) {
    if (CellOf(p, k) == 0) return k;
  }
  return -1;
}

// The board after the tile at `from` slides into the hole at `hole`.
Packed Swap(Packed p, int hole, int from) {
  const Packed tile = (p >> (4 * from)) & 0xF;
  // The source cell becomes the new hole; the old hole is already zero, so OR is enough to place
  // the tile.
  p &= ~(Packed{0xF} << (4 * from));
  return p | (tile << (4 * hole));
}

template <class F>
void ForNeighbours(int n, int hole, F f) {
  // Here r is the column and c the row. Without the edge tests, index 3 on a 3 x 3 would reach
  // index 2, the end of the row above.
  const int r = hole % n, c = hole / n;
  if (r > 0) f(hole - 1);
  if (r < n - 1) f(hole + 1);
  if (c > 0) f(hole - n);
  if (c < n - 1) f(hole + n);
}

Packed Goal(int n) {
  std::vector<int> cells;
  for (int k = 1; k < n * n; ++k) cells.push_back(k);
  cells.push_back(-1);
  return Pack(cells);
}

const std::unordered_map<Packed, int>& ThreeByThreeTable() {
  static const std::unordered_map<Packed, int> table = [] {
    std::unordered_map<Packed, int> dist{{Goal(3), 0}};
    std::deque<Packed> queue{Goal(3)};
    while (!queue.empty()) {
      const Packed cur = queue.front();
      queue.pop_front();
      const int d = dist[cur];
      const int hole = HoleOf(cur, 9);
      ForNeighbours(3, hole, [&](int from) {
        const Packed next = Swap(cur, hole, from);
        // Breadth-first order makes the first distance stored the shortest, so known boards are
        // not queued again.
        if (dist.emplace(next, d + 1).second) queue.push_back(next);
      });
    }
    return dist;
  }();
  return table;
}

int Manhattan(Packed p, int n) {
  int sum = 0;
  for (int k = 0; k < n * n; ++k) {
    const int v = CellOf(p, k);
    if (v == 0) continue;
    // Tile v belongs at index v - 1: on a 3 x 3, tile 8 at index 8 adds |2 - 1| + |2 - 2| = 1.
    sum += std::abs(k % n - (v - 1) % n) + std::abs(k / n - (v - 1) / n);
  }
  return sum;
}

}  // namespace

std::vector<int> SolveThreeByThree(const std::vector<int>& cells) {
  const auto& table = ThreeByThreeTable();
  Packed cur = Pack(cells);
  auto it = table.find(cur);
  // Unsolvable boards are absent from the table. A solved one has distance 0 and gives an empty
  // plan too.
  if (it == table.end()) return {};
  std::vector<int> tiles;
  for (int d = it->second; d > 0; --d) {
    const int hole = HoleOf(cur, 9);
    Packed best = cur;
    int tile = 0;
    ForNeighbours(3, hole, [&](int from) {
      const Packed next = Swap(cur, hole, from);
      auto n = table.find(next);
      // A board at distance d has a neighbour at d - 1, so each pass gets one slide closer.
      if (n != table.end() && n->second == d - 1) {
        best = next;
        tile = CellOf(cur, from);
      }
    });
    tiles.push_back(tile);
    cur = best;
  }
  return tiles;
}

std::vector<int> SolveFourByFour(const std::vector<int>& cells) {
  struct Node {
    int f;
    int g;
    Packed board;
    // With std::greater this puts the smallest f on top of the queue.
    bool operator>(const Node& o) const { return f > o.f; }
  };
  const Packed start = Pack(cells), goal = Goal(4);
  std::unordered_map<Packed, Packed> parent{{start, start}};
  std::unordered_map<Packed, int> cost{{start, 0}};
  std::priority_queue<Node, std::vector<Node>, std::greater<>> open;
  open.push({5 * Manhattan(start, 4), 0, start});
  while (!open.empty()) {
    const Node cur = open.top();
    open.pop();
    if (cur.board == goal) break;
    // A cheaper route leaves the older entry in the queue; its g no longer matches and it is
    // skipped.
    if (cur.g != cost[cur.board]) continue;
    // Bounds memory and time, also for unsolvable boards.
    if (parent.size() > 4'000'000) return {};
    const int hole = HoleOf(cur.board, 16);
    ForNeighbours(4, hole, [&](int from) {
      const Packed next = Swap(cur.board, hole, from);
      auto known = cost.find(next);
      if (known != cost.end() && known->second <= cur.g + 1) return;
      cost[next] = cur.g + 1;
      parent[next] = cur.board;
      open.push({cur.g + 1 + 5 * Manhattan(next, 4), cur.g + 1, next});
    });
  }
  if (!parent.count(goal)) return {};
  std::vector<int> tiles;
  // Walks from the goal to the start, so the tiles come out last first and are reversed on return.
  for (Packed at = goal; at != start; at = parent[at]) {
    const Packed before = parent[at];
    // The tile that moved stands where the hole was before.
    tiles.push_back(CellOf(at, HoleOf(before, 16)));
  }
  return {tiles.rbegin(), tiles.rend()};
}

}  // namespace gb::test
