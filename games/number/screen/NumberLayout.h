#pragma once
// Where the number game's cells sit on the 750-unit design canvas (origin at the centre, y up),
// and which column or cell a point is over.
#include <optional>

#include "engine/base/Geometry.h"
#include "games/number/rules/NumberBoard.h"

namespace gb::NumberLayout {

inline constexpr float PaddingSide = 72;
inline constexpr float PaddingTop = 460;
inline constexpr float Spacing = 6;
inline constexpr float BlockSize = (750 - PaddingSide - PaddingSide) / 5 - 2 * Spacing;  // 109.2

// The centre of cell (row, col); row 7 is the launcher.
engine::Vec2 CellCentre(int row, int col);
// The column whose cells are nearest to design x, held between 0 and 4.
int ColumnAt(float designX);
// The board cell (rows 0 to 6) under a design point, if any.
std::optional<NumberCell> CellAt(engine::Vec2 design);

}  // namespace gb::NumberLayout
