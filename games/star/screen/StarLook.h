#pragma once
// Where the star screen draws things and with which pictures: the cell centres of the design
// layout, and the sprite of each colour and of its colour-blind symbol.
#include <string>

#include "engine/base/Geometry.h"
#include "games/star/rules/StarBoard.h"
#include "games/star/rules/StarColor.h"

namespace gb::star_look {

// The centre of a cell: StartX + PaddingLeft + 72 c + 35, StartY + 72 r.
engine::Vec2 getPositionByIndex(StarCell cell);
// The cell under a design point, or an off-board cell (Row -1) when it lies outside.
StarCell CellAt(engine::Vec2 design);

std::string StarSprite(StarColor color);
std::string SymbolSprite(StarColor color);
engine::Color Tint(StarColor color);  // pop bursts and tokens take the star's colour

}  // namespace gb::star_look
