/*
 * Maps board cells to design coordinates and back, and colours to sprite paths and tints. Both
 * directions share StartX, PaddingLeft and the cell pitch, so a cell's centre always maps back to
 * that cell.
 */
#include "games/star/screen/StarLook.h"

#include <cmath>

#include "games/star/rules/StarDefs.h"

namespace gb::star_look {
namespace {

constexpr int kScreenWidth = static_cast<int>(engine::kDesignWidth);
// What the row of stars and its gaps leave of the screen width, split evenly; an odd remainder of
// 3 gives 1.
constexpr int PaddingLeft = (kScreenWidth - StarDefs::ColCount * StarDefs::StarWidth -
                             (StarDefs::ColCount - 1) * StarDefs::SpacingX) /
                            2;
constexpr int StartX = -(kScreenWidth / 2);  // halved on integers
constexpr float kHalf = StarDefs::StarWidth / 2.0f;

}  // namespace

engine::Vec2 getPositionByIndex(StarCell cell) {
  return {static_cast<float>(StartX + PaddingLeft + StarDefs::CellPitch * cell.Col) + kHalf,
          static_cast<float>(StarDefs::StartY + StarDefs::CellPitch * cell.Row)};
}

StarCell CellAt(engine::Vec2 design) {
  // Cells reach half a gap past the star, so neighbours meet and no point between two stars is
  // lost.
  const float left = static_cast<float>(StartX + PaddingLeft) - StarDefs::SpacingX / 2.0f;
  const float bottom = static_cast<float>(StarDefs::StartY) - StarDefs::CellPitch / 2.0f;
  // A plain cast rounds towards zero: a point half a pitch left of the board would give column 0,
  // while floor gives -1 and is rejected.
  const int col = static_cast<int>(std::floor((design.x - left) / StarDefs::CellPitch));
  const int row = static_cast<int>(std::floor((design.y - bottom) / StarDefs::CellPitch));
  if (col < 0 || col >= StarDefs::ColCount || row < 0 || row >= StarDefs::RowCount) return {-1, -1};
  return {row, col};
}

std::string StarSprite(StarColor color) {
  return "BuildOut/PopStar/Sprites/Star/" + std::to_string(ColorIndex(color));
}

std::string SymbolSprite(StarColor color) {
  return "BuildOut/PopStar/Sprites/Symbol/" + std::to_string(ColorIndex(color));
}

engine::Color Tint(StarColor color) {
  switch (color) {
    case StarColor::Red:
      return {255, 79, 110, 255};
    case StarColor::Yellow:
      return {255, 201, 60, 255};
    case StarColor::Blue:
      return {61, 165, 255, 255};
    case StarColor::Green:
      return {69, 208, 122, 255};
    case StarColor::Purple:
      return {166, 108, 255, 255};
  }
  return {255, 255, 255, 255};
}

}  // namespace gb::star_look
