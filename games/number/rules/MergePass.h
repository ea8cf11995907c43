#pragma once
// One merge pass of the number game, planned on the table without changing it, and the upgrade
// step that follows it.
//
// The search follows the game's order: from every examined block, an equal free neighbour above
// takes the block in (the merge upward) unless an equal neighbour stands beside it; otherwise the
// block is the target and takes in its equal neighbours above, below, left and right, each of
// which then gathers its own equal neighbours into the same group. Two guards keep every value
// honest: a block is taken into at most one target per pass (a neighbour already taken gathers its
// neighbours instead of going up, and the side rule only takes targets nobody has taken), and
// every block counted into a target's value leaves the board with it.
#include <span>
#include <vector>

#include "games/number/rules/NumberBoard.h"

namespace gb {

struct MergeMove {
  BlockId id = 0;  // the block taken in
  NumberCell from;
  NumberCell to;  // the cell of the block that takes it in
};

struct MergeTarget {
  BlockId id = 0;
  NumberCell cell;
  int Point = 0;                     // its value before the upgrade
  std::vector<NumberCell> absorbed;  // the blocks it took in itself, in order
  bool taken = false;                // another block of this pass took it in
};

struct MergePlan {
  std::vector<MergeMove> moves;
  std::vector<MergeTarget> targets;  // in the order of the upgrade step
  // Every block that took others in, targets or not (a target taken in by the side rule leaves
  // the target list but its own blocks still count through it).
  std::vector<MergeTarget> gathered;
  bool Empty() const { return moves.empty(); }
};

struct Upgrade {
  BlockId id = 0;
  NumberCell cell;
  int oldPoint = 0;
  int newPoint = 0;
  int absorbedCount = 0;            // distinct blocks counted into the new value
  bool survives = true;             // false: another target of this pass took it in
  std::vector<NumberCell> removed;  // every block counted into the new value
};

// The pass from the blocks in `examine`, in order (empty cells and coins are skipped).
MergePlan PlanMergePass(const NumberBoard& board, std::span<const NumberCell> examine);
// The upgrade step of a plan, target by target: value x 2^n, n the blocks counted through the
// target's own list and every list reached from it. Values stop at NumberDefs::MaxValue.
std::vector<Upgrade> PlanUpgrades(const MergePlan& plan);

}  // namespace gb
