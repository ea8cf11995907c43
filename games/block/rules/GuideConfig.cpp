/*
 * Builds the tutorial's boards from catalogue shapes, each recoloured, given a status and moved to
 * its place. Shapes to drop at once and shapes to offer go through the same helper and differ only
 * in status and slot. The list is made on the first call and shared by later ones.
 */
#include "games/block/rules/GuideConfig.h"

#include <string>

#include "games/block/rules/ShapeConfig.h"

namespace gb::block {
namespace {

// Catalogue entries the tutorial uses.
constexpr int kBarVertical = 3, kBarHorizontal = 4, kSquare2 = 21, kSquare3 = 26, kCorner7 = 29,
              kBlock3x2 = 31, kL2 = 17, kL4 = 15, kSmallCorner = 25;

ShapeConfigData Shape(int entry, const char* colour, int x, int y, ShapeStatus status,
                      int initPos) {
  // s is a copy, so the colours and status set below don't reach the catalogue. entry is an
  // unchecked index, so reordering the catalogue would change these boards.
  ShapeConfigData s = ShapeConfig::LstShape()[entry];
  for (ShapeBlockData& b : s.LstShapeBlock) {
    b.BlockId = colour;
    b.Status = status;
  }
  s.Pos = {static_cast<float>(x), static_cast<float>(y), 0.0f};
  s.InitPos = initPos;
  return s;
}

// These shapes go straight to the board, so InitPos is -1, which is no tray slot index.
ShapeConfigData Placed(int entry, const char* colour, int x, int y) {
  return Shape(entry, colour, x, y, ShapeStatus::Place, -1);
}

ShapeConfigData Offered(int entry, const char* colour, int x, int y) {
  return Shape(entry, colour, x, y, ShapeStatus::Init, 1);
}

}  // namespace

const std::vector<GuideStep>& GuideConfig::LstGuide() {
  // Keep the number of steps equal to kGuideStepCount, where the tutorial ends.
  static const std::vector<GuideStep> steps = {
      // Columns 4, 5 and 6.
      GuideStep(
          {Placed(kSquare3, "8", 5, 8), Placed(kBarHorizontal, "3", 5, 6),
           Placed(kSquare2, "9", 4, 3), Placed(kCorner7, "7", 5, 3), Placed(kBlock3x2, "8", 5, 0)},
          {Offered(kBarHorizontal, "3", 5, 5)}),
      // Rows 4, 5 and 6.
      GuideStep({Placed(kSquare3, "8", 1, 5), Placed(kSquare2, "9", 5, 5), Placed(kL2, "2", 6, 4),
                 Placed(kL4, "4", 8, 5), Placed(kSmallCorner, "4", 8, 4),
                 Placed(kBarVertical, "3", 3, 5)},
                {Offered(kBarVertical, "3", 4, 5)}),
      // Rows 3, 4, 5 and columns 3, 4, 5.
      GuideStep({Placed(kBarHorizontal, "3", 4, 9), Placed(kSquare3, "8", 4, 7),
                 Placed(kSquare3, "8", 4, 1), Placed(kSquare3, "8", 1, 4),
                 Placed(kSquare3, "8", 7, 4), Placed(kBarVertical, "3", 9, 4)},
                {Offered(kSquare3, "8", 4, 4)}),
  };
  return steps;
}

}  // namespace gb::block
