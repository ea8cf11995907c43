/*
 * Converts between board cells and design coordinates. CellCentre is the one formula for
 * positions, and both lookups invert it with the same two steps.
 */
#include "games/number/screen/NumberLayout.h"

#include <algorithm>
#include <cmath>

namespace gb::NumberLayout {
namespace {

// With the header's sizes a column step is 109.2 + 6 = 115.2 and a row step 109.2 + 7.2 = 116.4.
constexpr float kColumnStep = BlockSize + Spacing;
constexpr float kRowStep = BlockSize + Spacing * 1.2f;

}  // namespace

engine::Vec2 CellCentre(int row, int col) {
  return {3 * Spacing + PaddingSide + BlockSize / 2 + kColumnStep * static_cast<float>(col) - 375,
          PaddingTop - BlockSize / 2 - kRowStep * static_cast<float>(row)};
}

int ColumnAt(float designX) {
  // Boundaries halfway between neighbouring cells, so a column takes what looks like its own.
  const float first = CellCentre(0, 0).x;
  // For x = 60, (60 + 230.4) / 115.2 is about 2.52, which rounds to column 3.
  const int col = static_cast<int>(std::lround((designX - first) / kColumnStep));
  return std::clamp(col, 0, NumberDefs::ColCount - 1);
}

std::optional<NumberCell> CellAt(engine::Vec2 design) {
  const engine::Vec2 first = CellCentre(0, 0);
  const int col = static_cast<int>(std::lround((design.x - first.x) / kColumnStep));
  // The subtraction is reversed because y grows upwards while rows count downwards.
  const int row = static_cast<int>(std::lround((first.y - design.y) / kRowStep));
  if (col < 0 || col >= NumberDefs::ColCount || row < 0 || row >= NumberDefs::RowCount) return {};
  const engine::Vec2 centre = CellCentre(row, col);
  if (std::abs(design.x - centre.x) > kColumnStep / 2 ||
      std::abs(design.y - centre.y) > kRowStep / 2)
    return {};
  return NumberCell{row, col};
}

}  // namespace gb::NumberLayout
