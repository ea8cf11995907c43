#pragma once
// Board cells and board-space points. Cell (x, y): column x from the left, row y from the bottom;
// the centre of a cell is the board-space point (x, y).
#include <compare>

#include "games/block/rules/BlockDefs.h"

namespace gb::block {

struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(Cell, Cell) = default;
  friend auto operator<=>(Cell, Cell) = default;
};

// A point in board space (z is carried for the screens, which work in 3D).
struct Point3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(Point3, Point3) = default;
};

constexpr bool IsInsideBoard(Cell c) {
  return c.x >= 0 && c.x < kBoardSize && c.y >= 0 && c.y < kBoardSize;
}
constexpr int CellIndex(Cell c) {
  return c.x * kBoardSize + c.y;
}

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0). Values beyond
// a million (and NaN) land a million away from the board rather than overflowing.
int RoundHalfEven(double v);
// The cell a board-space point falls in, rounding as above.
Cell CellAt(double x, double y);

}  // namespace gb::block
