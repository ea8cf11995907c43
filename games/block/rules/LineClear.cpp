/*
 * Finds the full lines on the grid, scores them and plans the order in which their cells empty.
 * FindFullLines comes first, ComputeWaveSpan turns its lines and the placed cells into a starting
 * range, and WaveSteps widens that range towards the edges. Nothing here changes the grid; the
 * steps are a plan for the caller.
 */
#include "games/block/rules/LineClear.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

namespace gb::block {

// Both lists come out ascending, which ComputeWaveSpan relies on when it takes front and back as
// smallest and largest.
FullLines FindFullLines(const BlockGrid& grid) {
  FullLines lines;
  for (int y = 0; y < kBoardSize; ++y) {
    if (grid.CheckRow(y)) lines.rows.push_back(y);
  }
  for (int x = 0; x < kBoardSize; ++x) {
    if (grid.CheckColumn(x)) lines.columns.push_back(x);
  }
  return lines;
}

int GetRemoveScore(int num) {
  switch (num) {
    case 1:
      return 10;
    case 2:
      return 30;
    case 3:
      return 90;
    case 4:
      return 270;
    case 5:
      return 970;
    case 6:
      return 2710;
    default:
      return 0;
  }
}

std::optional<ClearUpType> PraiseFor(int num) {
  if (num < 2 || num > 6) return std::nullopt;
  // Two lines map to enum value 0 and six to 4, so ClearUpType must keep that order.
  return static_cast<ClearUpType>(num - 2);
}

std::optional<WaveSpan> ComputeWaveSpan(const std::vector<Cell>& placed, const FullLines& lines) {
  auto has = [](const std::vector<int>& v, int k) {
    return std::find(v.begin(), v.end(), k) != v.end();
  };
  WaveSpan s;
  if (!lines.rows.empty() && !lines.columns.empty()) {
    s.minX = lines.columns.front();
    s.maxX = lines.columns.back();
    s.minY = lines.rows.front();
    s.maxY = lines.rows.back();
  } else if (!lines.rows.empty()) {
    s.minY = lines.rows.front();
    s.maxY = lines.rows.back();
    // Impossible bounds that the first matching block replaces. If they survive, no placed block
    // lies on a full row and no span is returned.
    s.minX = kBoardSize;
    s.maxX = -1;
    for (Cell c : placed) {
      if (!has(lines.rows, c.y)) continue;
      s.minX = std::min(s.minX, c.x);
      s.maxX = std::max(s.maxX, c.x);
    }
    if (s.minX == kBoardSize || s.maxX == -1) {
      engine::LogError("计算最小列:" + std::to_string(s.minX) +
                       ";最大列:" + std::to_string(s.maxX) + ";有问题");
      return std::nullopt;
    }
  } else if (!lines.columns.empty()) {
    s.minX = lines.columns.front();
    s.maxX = lines.columns.back();
    s.minY = kBoardSize;
    s.maxY = -1;
    for (Cell c : placed) {
      if (!has(lines.columns, c.x)) continue;
      s.minY = std::min(s.minY, c.y);
      s.maxY = std::max(s.maxY, c.y);
    }
    if (s.minY == kBoardSize || s.maxY == -1) {
      engine::LogError("计算最小行:" + std::to_string(s.minY) +
                       ";最大行:" + std::to_string(s.maxY) + ";有问题");
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  // The middle cell, rounded down: bounds 3 to 6 give 4.
  s.scorePos = {s.minX + (s.maxX - s.minX) / 2, s.minY + (s.maxY - s.minY) / 2};
  return s;
}

std::vector<std::vector<Cell>> WaveSteps(const FullLines& lines, const WaveSpan& span) {
  std::vector<std::vector<Cell>> steps;
  CellMask seen;
  auto take = [&](std::vector<Cell>& step, Cell c) {
    // A cell where a full row and column cross is taken once, in the earliest step that reaches
    // it.
    if (!IsInsideBoard(c) || seen.test(CellIndex(c))) return;
    seen.set(CellIndex(c));
    step.push_back(c);
  };
  // In rows the wave runs along x between the x bounds; in columns along y between the y bounds.
  int minX = span.minX, maxX = span.maxX, minY = span.minY, maxY = span.maxY;

  std::vector<Cell> first;
  for (int row : lines.rows) {
    for (int x = minX; x <= maxX; ++x) take(first, {x, row});
  }
  for (int column : lines.columns) {
    for (int y = minY; y <= maxY; ++y) take(first, {column, y});
  }
  steps.push_back(std::move(first));

  // The list has 12 steps whatever the span. With full rows only, x bounds 4 to 5 reach 0 and 9
  // after four widenings, and the remaining steps are pushed empty.
  for (int k = 0; k < kWaveWidenings; ++k) {
    std::vector<Cell> step;
    --minX;
    ++maxX;
    --minY;
    ++maxY;
    for (int row : lines.rows) {
      if (minX >= 0) take(step, {minX, row});
      if (maxX < kBoardSize) take(step, {maxX, row});
    }
    for (int column : lines.columns) {
      if (minY >= 0) take(step, {column, minY});
      if (maxY < kBoardSize) take(step, {column, maxY});
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace gb::block
