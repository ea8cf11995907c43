/*
 * Turns catalogue or saved entries into live shapes and maps between a shape's offsets and board
 * cells. A drag point can pass through DragAnchor and CellsUnder to become cells, IsShapeAt checks
 * such a list, and MakePlaceShapeData pairs it with the blocks. All of this relies on one
 * unchanged block order.
 */
#include "games/block/rules/ShapeData.h"

#include <algorithm>
#include <cstddef>

namespace gb::block {

ShapeData MakeShapeData(const ShapeConfigData& config, int shapeId, const ShapeEmoji& emoji) {
  ShapeData shape;
  shape.LstShapeBlock = config.LstShapeBlock;
  shape.ShapeId = shapeId;
  shape.Pos = {config.Pos.x, config.Pos.y, 0.0f};
  shape.XCount = config.XCount;
  shape.YCount = config.YCount;
  shape.InitPos = config.InitPos;
  // Replaces whatever id and timing the entry's blocks carried, so blocks from a saved tray take
  // the new id too.
  for (ShapeBlockData& b : shape.LstShapeBlock) {
    b.ShapeId = shapeId;
    b.IsOffsetX = shape.XCount % 2 == 0;
    b.IsOffsetY = shape.YCount % 2 == 0;
    b.Emoji = emoji;
  }
  return shape;
}

int TraySlot(const ShapeData& shape) {
  if (shape.InitPos >= 0 && shape.InitPos < kTraySize) return shape.InitPos;
  // Ids 4, 5 and 6 give slots 1, 2 and 0; adding kTraySize before the second remainder keeps a
  // negative id in range.
  return ((shape.ShapeId % kTraySize) + kTraySize) % kTraySize;
}

float TrayScale(const ShapeData& shape) {
  float scale = kTrayScale;
  // How far (in cells) the shape reaches past its anchor, when that limits it to `room`.
  auto limit = [&scale](float reach, float room) {
    // A bar's block at x = 2 reaches 2.5 cells to the right, which caps the scale at room / 2.5;
    // its left reach is -1.5 and is skipped.
    if (reach > 0) scale = std::min(scale, room / reach);
  };
  for (const ShapeBlockData& b : shape.LstShapeBlock) {
    // Each block reaches half a cell past its centre.
    const float x = static_cast<float>(b.X), y = static_cast<float>(b.Y);
    limit(0.5f - x, kTraySlotHalfWidth);
    limit(x + 0.5f, kTraySlotHalfWidth);
    limit(0.5f - y, kTrayRoomBelow);
    limit(y + 0.5f, kTrayRoomAbove);
  }
  return scale;
}

std::vector<Cell> CellsUnder(const ShapeData& shape, double x, double y) {
  const Cell anchor = CellAt(x, y);
  std::vector<Cell> cells;
  cells.reserve(shape.LstShapeBlock.size());
  for (const ShapeBlockData& b : shape.LstShapeBlock) {
    cells.push_back({anchor.x + b.X, anchor.y + b.Y});
  }
  return cells;
}

bool IsShapeAt(const ShapeData& shape, const std::vector<Cell>& cells) {
  if (cells.size() != shape.LstShapeBlock.size()) return false;
  if (cells.empty()) return true;
  // The first block fixes the anchor: offset (-1, 0) on cell (3, 4) means anchor (4, 4).
  const Cell anchor{cells[0].x - shape.LstShapeBlock[0].X, cells[0].y - shape.LstShapeBlock[0].Y};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const ShapeBlockData& b = shape.LstShapeBlock[i];
    if (cells[i] != Cell{anchor.x + b.X, anchor.y + b.Y}) return false;
  }
  return true;
}

Point3 DragAnchor(const ShapeData& shape, double pointX, double pointY) {
  // A shape two cells wide has its middle at offset 0.5, so a drag point at 5.0 puts the anchor at
  // 4.5.
  double x = pointX - (shape.XCount % 2 == 0 ? 0.5 : 0.0);
  double y = pointY - (shape.YCount % 2 == 0 ? 0.5 : 0.0);
  return {static_cast<float>(x), static_cast<float>(y), 0.0f};
}

PlaceShapeData MakePlaceShapeData(const ShapeData& shape, const std::vector<Cell>& cells) {
  PlaceShapeData data(shape.ShapeId);
  for (std::size_t i = 0; i < shape.LstShapeBlock.size() && i < cells.size(); ++i) {
    data.DicChild.emplace_back(cells[i], shape.LstShapeBlock[i]);
  }
  return data;
}

}  // namespace gb::block
