/*
 * Turns a saved merge game into JSON and back. Encoding copies the fields as they stand, while
 * decoding checks each field and tile and returns nullopt at the first bad one, so the caller gets
 * a complete record or none. Tiles keep their order in both directions, because that order is the
 * board's tile-list order and affects how later swipes are walked.
 */
#include "games/merge/rules/CompoundGameData.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "games/merge/rules/CompoundDefs.h"
#include "persistence/RecordFields.h"

namespace gb {
namespace {

using Json = nlohmann::json;

std::optional<NumberInfo> TileFromJson(RecordFields& read, const Json& j) {
  if (!j.is_object()) return std::nullopt;
  auto col = read.Int(j, "Col", 0, CompoundDefs::ColCount - 1);
  auto row = read.Int(j, "Row", 0, CompoundDefs::RowCount - 1);
  // The range admits values such as 6, so IsTileValue below still has to narrow it to powers of
  // two.
  auto num = read.Int(j, "Num", 2, CompoundDefs::max_num_tile);
  if (!col || !row || !num || !IsTileValue(*num)) return std::nullopt;
  return NumberInfo{static_cast<std::int32_t>(*col), static_cast<std::int32_t>(*row),
                    static_cast<std::int32_t>(*num)};
}

}  // namespace

bool IsTileValue(std::int64_t num) {
  // A power of two has a single bit set, so 8 & 7 is 0 while 6 & 5 is 4. The lower bound comes
  // first because 0 would also pass the bit test.
  return num >= 2 && num <= CompoundDefs::max_num_tile && (num & (num - 1)) == 0;
}

nlohmann::json CompoundGameData::ToJson() const {
  Json tiles = Json::array();
  for (const NumberInfo& t : CompoundData)
    tiles.push_back({{"Col", t.Col}, {"Row", t.Row}, {"Num", t.Num}});
  return {{"CurScore", CurScore}, {"RevocationCount", RevocationCount}, {"CompoundData", tiles}};
}

std::optional<CompoundGameData> CompoundGameData::FromJson(const nlohmann::json& j) {
  RecordFields read("CompoundGameData");
  if (!read.Object(j)) return std::nullopt;
  CompoundGameData data;
  auto score = read.Int(j, "CurScore", 0, std::numeric_limits<std::int32_t>::max());
  if (!score) {
    read.Reject("CurScore missing or out of range");
    return std::nullopt;
  }
  data.CurScore = static_cast<std::int32_t>(*score);
  // Older records may predate the undo count; they get a full set.
  if (j.contains("RevocationCount")) {
    auto count = read.Int(j, "RevocationCount", 0, CompoundDefs::RevocationsPerGame);
    if (!count) {
      read.Reject("RevocationCount out of range");
      return std::nullopt;
    }
    data.RevocationCount = static_cast<std::int32_t>(*count);
  }
  // An empty board could never get a tile again (only a move adds one), so it is not a game.
  const Json empty = Json::array();
  const Json& tiles = j.contains("CompoundData") ? j.at("CompoundData") : empty;
  if (!tiles.is_array() || tiles.empty() ||
      tiles.size() > static_cast<std::size_t>(CompoundDefs::CellCount)) {
    read.Reject("CompoundData missing, empty or too long");
    return std::nullopt;
  }
  std::array<bool, CompoundDefs::CellCount> taken{};
  for (const Json& t : tiles) {
    auto tile = TileFromJson(read, t);
    if (!tile) {
      read.Reject("a tile has a bad cell or value");
      return std::nullopt;
    }
    // Row and Col were range-checked by TileFromJson, so the index stays within 0 to 15; row 2,
    // column 3 gives 2 * 4 + 3 = 11.
    bool& cell = taken[static_cast<std::size_t>(tile->Row * CompoundDefs::ColCount + tile->Col)];
    if (cell) {
      read.Reject("two tiles share a cell");
      return std::nullopt;
    }
    cell = true;
    data.CompoundData.push_back(*tile);
  }
  return data;
}

}  // namespace gb
