#pragma once
// The block puzzle as a player sees it in a tree dump: the occupied cells and the waiting shapes,
// and where to drag a shape so it lands on a chosen cell.
#include <optional>
#include <set>
#include <vector>

#include "ScreenDump.h"
#include "games/block/rules/Cell.h"

namespace gb::block::e2e {

struct SeenShape {
  std::vector<Cell> offsets;  // from the shape's anchor
  Point pixel;                // where it waits in the tray
  bool marked = false;        // it carries the bomb
  bool evenX = false, evenY = false;
};

struct SeenBoard {
  std::set<Cell> occupied;
  std::vector<SeenShape> waiting;
};

SeenBoard ReadBoard(const ScreenDump& dump);

struct PlannedDrop {
  std::size_t shape = 0;
  Cell anchor;
  bool clearsLines = false;
};

// A place for every waiting shape that fits, one after the other on the board as it fills; lines
// are avoided while possible (a fuller board ends the game sooner). Stops after a drop that
// clears lines, since the board then changes in ways best read again.
std::vector<PlannedDrop> PlanDrops(const SeenBoard& board);

// Where the finger goes so the shape's anchor lands on `anchor`.
Point FingerFor(const ScreenDump& dump, const SeenShape& shape, Cell anchor);

}  // namespace gb::block::e2e
