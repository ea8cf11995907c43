#pragma once
// Shapes: a catalogue entry, a live shape made from one, and a drop request.
#include <utility>
#include <vector>

#include "games/block/rules/Cell.h"
#include "games/block/rules/ShapeBlockData.h"

namespace gb::block {

struct ShapeConfigData {
  std::vector<ShapeBlockData> LstShapeBlock;  // offsets from the anchor, in block order
  int XCount = 1;
  int YCount = 1;
  Point3 Pos;        // target anchor cell (tutorial, Add prop); (0, 0) in the catalogue
  int InitPos = -1;  // tray slot 0..2, or -1: the slot follows from the shape id

  ShapeConfigData() = default;
  ShapeConfigData(std::vector<ShapeBlockData> lstShapeBlock, int xCount, int yCount, Point3 pos,
                  int initPos)
      : LstShapeBlock(std::move(lstShapeBlock)),
        XCount(xCount),
        YCount(yCount),
        Pos(pos),
        InitPos(initPos) {}
};

// How a new shape appears: waiting in the tray, or dropped at once at its Pos.
enum class ShapeType { None = 0, Add = 1, Guide = 2 };

struct ShapeData {
  std::vector<ShapeBlockData> LstShapeBlock;  // the shape's own copies
  int ShapeId = 0;
  Point3 Pos;
  int XCount = 1;
  int YCount = 1;
  int InitPos = -1;
};

// A live shape with id `shapeId`: its blocks carry the id, the even-size flags and one shared
// face timing.
ShapeData MakeShapeData(const ShapeConfigData& config, int shapeId, const ShapeEmoji& emoji);

// The tray slot a waiting shape sits in.
int TraySlot(const ShapeData& shape);
// The scale a waiting shape is drawn at: kTrayScale, or less for a shape that would not fit its
// slot whole at that size (the long bars).
float TrayScale(const ShapeData& shape);

// The cells under a shape whose anchor is at board point (x, y): the anchor snaps to its cell and
// the blocks take their offsets from there. Rounding each block on its own would split a shape
// whose anchor sits on a half cell (4.5 + 1 rounds to 6 while 4.5 rounds to 4).
std::vector<Cell> CellsUnder(const ShapeData& shape, double x, double y);
// Whether `cells` are one anchor cell plus the shape's own offsets, in block order.
bool IsShapeAt(const ShapeData& shape, const std::vector<Cell>& cells);

// Where a dragged shape's anchor goes for a drag point: a shape of even width (height) moves
// half a cell left (down) so that its middle, not a block's corner, follows the finger.
Point3 DragAnchor(const ShapeData& shape, double pointX, double pointY);

// A drop: the cells the shape's blocks are to occupy, in block order.
struct PlaceShapeData {
  int ShapeId = 0;
  std::vector<std::pair<Cell, ShapeBlockData>> DicChild;

  PlaceShapeData() = default;
  explicit PlaceShapeData(int shapeId) : ShapeId(shapeId) {}
};

// The drop of `shape` with its blocks at `cells` (one per block, in block order).
PlaceShapeData MakePlaceShapeData(const ShapeData& shape, const std::vector<Cell>& cells);

}  // namespace gb::block
