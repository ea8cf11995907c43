#pragma once
// What one drop completes and how its clearing runs: full lines, the score position, the line
// bonus and the wave that empties the lines outward from the drop.
#include <optional>
#include <vector>

#include "games/block/rules/BlockGrid.h"

namespace gb::block {

// The praise shown for two or more lines at once (lines - 2).
enum class ClearUpType { Good = 0, Great = 1, Perfect = 2, Unbelievable = 3, Amazing = 4 };

struct FullLines {
  std::vector<int> rows;     // ascending y
  std::vector<int> columns;  // ascending x
  int Count() const { return static_cast<int>(rows.size() + columns.size()); }
};

FullLines FindFullLines(const BlockGrid& grid);

// The bonus for `num` lines completed by one drop: 0, 10, 30, 90, 270, 970, 2710; 0 from 7 on.
int GetRemoveScore(int num);
std::optional<ClearUpType> PraiseFor(int num);

// Where the wave starts (the placed cells' extent across the cleared lines) and where the points
// show. For rows and columns together the extent is the cleared lines' own.
struct WaveSpan {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  Cell scorePos;
};

// nullopt (logged) when no placed cell lies on the cleared lines, which play cannot produce.
std::optional<WaveSpan> ComputeWaveSpan(const std::vector<Cell>& placed, const FullLines& lines);

// The wave's cells, step by step: step 0 runs with the drop, then one step per widening
// (kWaveWidenings). A cell on two cleared lines appears once, in the first step to reach it.
std::vector<std::vector<Cell>> WaveSteps(const FullLines& lines, const WaveSpan& span);

}  // namespace gb::block
