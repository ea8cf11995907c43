/*
 * Turns a tree dump into a board the planner can reason about, and a planned cell back into a
 * finger position. ReadBoard collects occupied cells and waiting shapes, PlanDrops picks anchors
 * on a copy of those cells, and FingerFor converts an anchor to window pixels. The half-cell shift
 * that ReadShape takes out of even-sized shapes is put back by FingerFor, so the two must change
 * together.
 */
#include "BoardReading.h"

#include <cmath>

namespace gb::block::e2e {
namespace {

// How far the held shape floats above the finger, in design units.
constexpr float kDragOffset = 160;

int Round(float v) {
  return static_cast<int>(std::lround(v));
}

// A block that carries an effect is on its way out, so ReadBoard counts its cell as free.
bool Destroying(const ScreenDump& dump, const DumpNode& block) {
  for (const DumpNode& c : dump.Children(block)) {
    if (c.Name() == "Effect") return true;
  }
  return false;
}

SeenShape ReadShape(const ScreenDump& dump, const DumpNode& shape) {
  SeenShape seen;
  seen.pixel = shape.Pixel();
  for (const DumpNode& c : dump.Children(shape)) {
    if (c.Name() == "BombItem") seen.marked = true;
    if (c.Name() != "ShapeBlockItem") continue;
    const auto& pos = c.json->at("position");
    const float x = pos.at(0).get<float>(), y = pos.at(1).get<float>();
    // A waiting shape of even width (height) is drawn half a cell to the left (down).
    const bool halfX = std::fabs(x - std::round(x)) > 0.25f;
    // A shape two cells high has blocks at y -0.5 and 0.5; adding half a cell gives the whole
    // offsets 0 and 1. The 0.25 threshold absorbs float noise in the dump.
    const bool halfY = std::fabs(y - std::round(y)) > 0.25f;
    seen.evenX = seen.evenX || halfX;
    seen.evenY = seen.evenY || halfY;
    seen.offsets.push_back({Round(halfX ? x + 0.5f : x), Round(halfY ? y + 0.5f : y)});
  }
  return seen;
}

bool Fits(const std::set<Cell>& occupied, const std::vector<Cell>& offsets, Cell at) {
  for (Cell o : offsets) {
    Cell c{at.x + o.x, at.y + o.y};
    if (!IsInsideBoard(c) || occupied.count(c) != 0) return false;
  }
  return true;
}

// Only rows and columns through the newly placed cells are tested, since no other line can have
// been filled by this drop.
bool CompletesLine(const std::set<Cell>& occupied, const std::vector<Cell>& offsets, Cell at) {
  std::set<Cell> after = occupied;
  for (Cell o : offsets) after.insert({at.x + o.x, at.y + o.y});
  for (Cell o : offsets) {
    const Cell c{at.x + o.x, at.y + o.y};
    bool row = true, column = true;
    for (int i = 0; i < kBoardSize; ++i) {
      row = row && after.count({i, c.y}) != 0;
      column = column && after.count({c.x, i}) != 0;
    }
    if (row || column) return true;
  }
  return false;
}

}  // namespace

SeenBoard ReadBoard(const ScreenDump& dump) {
  SeenBoard board;
  const auto tray = dump.First("GameAnchor/GameItem/PlaceShapeItem");
  if (!tray) return board;
  for (const DumpNode& child : dump.Children(*tray)) {
    if (child.Name() == "ShapeBlockItem") {
      if (!Destroying(dump, child))
        board.occupied.insert({Round(child.world.x), Round(child.world.y)});
      continue;
    }
    if (child.Name() != "ShapeItem") continue;
    // Scale tells the two kinds of ShapeItem apart: a shrunken one still waits in the tray, while
    // one at about full size lies on the board and its blocks occupy cells.
    if (child.scale.x < 0.9f) {
      board.waiting.push_back(ReadShape(dump, child));
      continue;
    }
    for (const DumpNode& block : dump.Children(child)) {
      if (block.Name() == "ShapeBlockItem" && !Destroying(dump, block)) {
        board.occupied.insert({Round(block.world.x), Round(block.world.y)});
      }
    }
  }
  return board;
}

std::vector<PlannedDrop> PlanDrops(const SeenBoard& board) {
  std::vector<PlannedDrop> drops;
  std::set<Cell> occupied = board.occupied;
  for (std::size_t s = 0; s < board.waiting.size(); ++s) {
    const SeenShape& shape = board.waiting[s];
    if (shape.marked) continue;
    std::optional<PlannedDrop> best;
    // Scans from the bottom row up and stops at the first anchor that clears nothing. The first
    // clearing anchor is kept only as a fallback, and a later non-clearing one replaces it.
    for (int y = 0; y < kBoardSize && !(best && !best->clearsLines); ++y) {
      for (int x = 0; x < kBoardSize; ++x) {
        if (!Fits(occupied, shape.offsets, {x, y})) continue;
        const bool clears = CompletesLine(occupied, shape.offsets, {x, y});
        if (!best || (best->clearsLines && !clears)) best = PlannedDrop{s, {x, y}, clears};
        if (!clears) break;
      }
    }
    if (!best) continue;
    drops.push_back(*best);
    if (best->clearsLines) break;
    for (Cell o : shape.offsets) occupied.insert({best->anchor.x + o.x, best->anchor.y + o.y});
  }
  return drops;
}

Point FingerFor(const ScreenDump& dump, const SeenShape& shape, Cell anchor) {
  const Point world{static_cast<float>(anchor.x) + (shape.evenX ? 0.5f : 0.0f),
                    static_cast<float>(anchor.y) + (shape.evenY ? 0.5f : 0.0f)};
  const Point design = dump.WorldToDesign(world);
  // Design space has its origin mid-canvas with y up, pixels start at the top left with y down. A
  // target at design (0, 0) needs the finger at (375, 827), 160 below the centre.
  return {design.x + 375, 667 - (design.y - kDragOffset)};
}

}  // namespace gb::block::e2e
