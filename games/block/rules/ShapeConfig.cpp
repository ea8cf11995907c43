/*
 * Holds one table of shapes and builds two lists from it on first use: the shapes themselves and,
 * for each score band, their draw rates. Both keep the table's order, so a position in one is
 * valid in the other. DrawShapeIndex rolls a number, PickShapeIndex gets the band from BandFor and
 * walks its rates to a position, and that position is then looked up in LstShape. FindEntry goes
 * the other way, from a list of offsets back to a position.
 */
#include "games/block/rules/ShapeConfig.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace gb::block {
namespace {

// One row of the table. A row's position is its identity: the draw returns it and
// kSingleSquareEntry is used as one, so inserting or moving rows changes what existing positions
// mean.
struct Entry {
  std::vector<std::pair<int, int>> blocks;
  const char* colour;
  int xCount, yCount;
  // Each band's column adds up to 1000, so every roll from 1 to 1000 lands on a row; raising one
  // rate means lowering another in the same column.
  std::array<int, 5> rates;  // bands A..E
};

// clang-format off
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
    {{{0, 0}}, "1", 1, 1, {30, 30, 20, 20, 20}},
    {{{0, 0}, {0, 1}}, "2", 1, 2, {60, 50, 30, 20, 20}},
    {{{0, 0}, {1, 0}}, "2", 2, 1, {60, 50, 30, 20, 20}},
    {{{0, 1}, {0, 0}, {0, -1}}, "3", 1, 3, {60, 50, 30, 20, 20}},
    {{{-1, 0}, {0, 0}, {1, 0}}, "3", 3, 1, {60, 50, 30, 20, 20}},
    {{{0, -1}, {0, 0}, {0, 1}, {0, 2}}, "5", 1, 4, {60, 40, 30, 20, 20}},
    {{{-1, 0}, {0, 0}, {1, 0}, {2, 0}}, "5", 4, 1, {60, 40, 30, 20, 20}},
    {{{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}}, "6", 1, 5, {30, 40, 30, 20, 25}},
    {{{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}}, "6", 5, 1, {30, 40, 30, 20, 25}},
    {{{-1, 1}, {0, 1}, {0, 0}, {1, 1}}, "5", 3, 2, {10, 20, 30, 35, 40}},
    {{{-1, 0}, {0, 0}, {0, 1}, {1, 0}}, "5", 3, 2, {10, 20, 30, 35, 40}},
    {{{0, 0}, {0, 1}, {0, -1}, {1, 0}}, "5", 2, 3, {10, 20, 30, 35, 40}},
    {{{0, 0}, {1, 0}, {1, 1}, {1, -1}}, "5", 2, 3, {10, 20, 30, 35, 40}},
    {{{-1, 0}, {-1, 1}, {0, 0}, {1, 0}}, "4", 3, 2, {15, 25, 35, 40, 40}},
    {{{0, -1}, {1, -1}, {1, 0}, {1, 1}}, "4", 2, 3, {15, 25, 35, 40, 40}},
    {{{-1, 1}, {0, 1}, {1, 1}, {1, 0}}, "4", 3, 2, {15, 25, 35, 40, 40}},
    {{{0, -1}, {0, 0}, {0, 1}, {1, 1}}, "4", 2, 3, {15, 25, 35, 40, 40}},
    {{{-1, 0}, {0, 0}, {1, 0}, {1, 1}}, "2", 3, 2, {15, 25, 35, 40, 40}},
    {{{0, 1}, {1, 1}, {1, 0}, {1, -1}}, "2", 2, 3, {15, 25, 35, 40, 40}},
    {{{-1, 0}, {-1, 1}, {0, 1}, {1, 1}}, "2", 3, 2, {15, 25, 35, 40, 40}},
    {{{0, 1}, {0, 0}, {0, -1}, {1, -1}}, "2", 2, 3, {15, 25, 35, 40, 40}},
    {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, "9", 2, 2, {60, 40, 40, 20, 20}},
    {{{0, 0}, {1, 1}, {0, 1}}, "4", 2, 2, {40, 20, 20, 20, 20}},
    {{{0, 1}, {1, 1}, {1, 0}}, "4", 2, 2, {40, 20, 20, 20, 20}},
    {{{0, 0}, {1, 0}, {1, 1}}, "4", 2, 2, {40, 20, 20, 20, 20}},
    {{{0, 0}, {0, 1}, {1, 0}}, "4", 2, 2, {40, 20, 20, 20, 20}},
    {{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}, "8", 3, 3,
     {20, 30, 40, 40, 30}},
    {{{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}, "7", 3, 3, {15, 25, 35, 40, 40}},
    {{{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}}, "7", 3, 3, {15, 25, 35, 40, 40}},
    {{{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}, "7", 3, 3, {15, 25, 35, 40, 40}},
    {{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {-1, 1}}, "7", 3, 3, {15, 25, 35, 40, 40}},
    {{{-1, 0}, {-1, 1}, {0, 0}, {0, 1}, {1, 0}, {1, 1}}, "8", 3, 2, {45, 40, 20, 30, 20}},
    {{{0, -1}, {1, -1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}}, "8", 2, 3, {45, 40, 20, 30, 20}},
  };
  return entries;
}
// clang-format on

constexpr std::array<std::pair<int, int>, 5> kBands = {
    {{0, 199}, {200, 499}, {500, 999}, {1000, 1499}, {1500, 10000}}};

}  // namespace

const std::vector<ShapeConfigData>& ShapeConfig::LstShape() {
  static const std::vector<ShapeConfigData> shapes = [] {
    std::vector<ShapeConfigData> out;
    for (const Entry& e : Entries()) {
      std::vector<ShapeBlockData> blocks;
      for (auto [x, y] : e.blocks) blocks.emplace_back(x, y, e.colour, ShapeStatus::Init);
      // Slot -1 leaves TraySlot to derive the slot from the shape id.
      out.emplace_back(std::move(blocks), e.xCount, e.yCount, Point3{}, -1);
    }
    return out;
  }();
  return shapes;
}

// Offsets are compared position by position, so the same outline listed in another block order
// gives -1. Colour is not compared.
int ShapeConfig::FindEntry(const std::vector<ShapeBlockData>& blocks, int xCount, int yCount) {
  const auto& shapes = LstShape();
  for (std::size_t k = 0; k < shapes.size(); ++k) {
    const ShapeConfigData& s = shapes[k];
    // The equal block counts also keep the indexing below in range.
    if (s.XCount != xCount || s.YCount != yCount || s.LstShapeBlock.size() != blocks.size()) {
      continue;
    }
    bool same = true;
    for (std::size_t i = 0; i < blocks.size() && same; ++i) {
      same = s.LstShapeBlock[i].X == blocks[i].X && s.LstShapeBlock[i].Y == blocks[i].Y;
    }
    if (same) return static_cast<int>(k);
  }
  return -1;
}

const std::vector<ScoreShapeRate>& ShapeRateConfig::LstScoreShapeRate() {
  static const std::vector<ScoreShapeRate> bands = [] {
    std::vector<ScoreShapeRate> out;
    for (std::size_t band = 0; band < kBands.size(); ++band) {
      ScoreShapeRate r;
      r.MinScore = kBands[band].first;
      r.MaxScore = kBands[band].second;
      const auto& entries = Entries();
      for (std::size_t k = 0; k < entries.size(); ++k) {
        // Position 28 carries id 27; ids are informational and the draw never reads them.
        int id = k == 28 ? 27 : static_cast<int>(k);
        // Picks this band's column out of the row, which turns a table kept by shape into lists
        // kept by band.
        r.LstShapeRate.push_back({id, entries[k].rates[band]});
      }
      out.push_back(std::move(r));
    }
    return out;
  }();
  return bands;
}

// The bands cover 0 to 10000 without gaps: 199 falls in the first and 200 in the second, while
// 10001 matches none and gets the last.
const ScoreShapeRate& ShapeRateConfig::BandFor(int score) {
  const auto& bands = LstScoreShapeRate();
  for (const ScoreShapeRate& b : bands) {
    if (b.MinScore <= score && score <= b.MaxScore) return b;
  }
  return bands.back();
}

// At score 0 the sums run 30, 90, 150, so r = 30 gives position 0, r = 31 gives position 1 and r =
// 91 gives position 2.
int PickShapeIndex(int score, int r) {
  const ScoreShapeRate& band = ShapeRateConfig::BandFor(score);
  int sum = 0;
  for (std::size_t k = 0; k < band.LstShapeRate.size(); ++k) {
    sum += band.LstShapeRate[k].Rate;
    if (sum >= r) return static_cast<int>(k);
  }
  // Reached only when r is above the band's total of 1000; the caller still gets a usable
  // position.
  engine::LogError("生成块出现Bug");
  return kSingleSquareEntry;
}

int DrawShapeIndex(int score, Rng& rng) {
  // The upper bound is exclusive, so 1000 is the highest roll.
  return PickShapeIndex(score, rng.Int(1, 1001));
}

}  // namespace gb::block
