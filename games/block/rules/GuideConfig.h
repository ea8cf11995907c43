#pragma once
// The tutorial's three scripted boards.
#include <vector>

#include "games/block/rules/ShapeData.h"

namespace gb::block {

struct GuideStep {
  std::vector<ShapeConfigData> LstPlace;  // dropped on the board at once, at their Pos
  std::vector<ShapeConfigData> LstInit;   // offered in the middle slot; must be dropped at Pos

  GuideStep(std::vector<ShapeConfigData> lstPlace, std::vector<ShapeConfigData> lstInit)
      : LstPlace(std::move(lstPlace)), LstInit(std::move(lstInit)) {}
};

struct GuideConfig {
  // Each step's lines cover every block the step placed, so each leaves the board empty.
  static const std::vector<GuideStep>& LstGuide();
};

}  // namespace gb::block
