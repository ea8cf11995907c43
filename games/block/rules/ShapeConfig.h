#pragma once
// The fixed catalogue of tray shapes and the score-dependent chances of drawing each.
#include <vector>

#include "core/Random.h"
#include "games/block/rules/ShapeData.h"

namespace gb::block {

inline constexpr int kShapeCount = 33;

struct ShapeConfig {
  // The 33 entries, built once; block order is the drop and save order everywhere.
  static const std::vector<ShapeConfigData>& LstShape();
  // The entry whose offsets (in order) and size match, or -1: how a saved tray shape is checked.
  static int FindEntry(const std::vector<ShapeBlockData>& blocks, int xCount, int yCount);
};

struct ShapeRate {
  int Id = 0;    // informational only; the draw walks positions
  int Rate = 0;  // per mille
};

struct ScoreShapeRate {
  int MinScore = 0;                     // inclusive
  int MaxScore = 0;                     // inclusive
  std::vector<ShapeRate> LstShapeRate;  // one per catalogue entry, in catalogue order
};

struct ShapeRateConfig {
  static const std::vector<ScoreShapeRate>& LstScoreShapeRate();
  // The band for a score: the first that holds it, else the last (scores past its top).
  static const ScoreShapeRate& BandFor(int score);
};

// The catalogue entry for a draw r in 1..1000 at this score: the first whose running sum of
// rates reaches r.
int PickShapeIndex(int score, int r);
// PickShapeIndex with r drawn uniformly from 1..1000.
int DrawShapeIndex(int score, Rng& rng);

}  // namespace gb::block
