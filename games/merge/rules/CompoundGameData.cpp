#include "games/merge/rules/CompoundGameData.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "games/merge/rules/CompoundDefs.h"

namespace gb {
namespace {

using Json = nlohmann::json;

void Reject(std::string_view why) {
  engine::LogError(std::string("CompoundGameData rejected: ") + std::string(why));
}

// An integer field inside [lo, hi]; nullopt when absent, not an integer or out of range.
std::optional<std::int64_t> IntField(const Json& j, const char* name, std::int64_t lo,
                                     std::int64_t hi) {
  if (!j.contains(name)) return std::nullopt;
  const Json& field = j.at(name);
  if (!field.is_number_integer()) return std::nullopt;
  std::int64_t v = field.is_number_unsigned()
                       ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                             field.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                       : field.get<std::int64_t>();
  if (v < lo || v > hi) return std::nullopt;
  return v;
}

std::optional<NumberInfo> TileFromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  auto col = IntField(j, "Col", 0, CompoundDefs::ColCount - 1);
  auto row = IntField(j, "Row", 0, CompoundDefs::RowCount - 1);
  auto num = IntField(j, "Num", 2, CompoundDefs::max_num_tile);
  if (!col || !row || !num || !IsTileValue(*num)) return std::nullopt;
  return NumberInfo{static_cast<std::int32_t>(*col), static_cast<std::int32_t>(*row),
                    static_cast<std::int32_t>(*num)};
}

}  // namespace

bool IsTileValue(std::int64_t num) {
  return num >= 2 && num <= CompoundDefs::max_num_tile && (num & (num - 1)) == 0;
}

nlohmann::json CompoundGameData::ToJson() const {
  Json tiles = Json::array();
  for (const NumberInfo& t : CompoundData)
    tiles.push_back({{"Col", t.Col}, {"Row", t.Row}, {"Num", t.Num}});
  return {{"CurScore", CurScore}, {"RevocationCount", RevocationCount}, {"CompoundData", tiles}};
}

std::optional<CompoundGameData> CompoundGameData::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) {
    Reject("not an object");
    return std::nullopt;
  }
  CompoundGameData data;
  auto score = IntField(j, "CurScore", 0, std::numeric_limits<std::int32_t>::max());
  if (!score) {
    Reject("CurScore missing or out of range");
    return std::nullopt;
  }
  data.CurScore = static_cast<std::int32_t>(*score);
  // Older records may predate the undo count; they get a full set.
  if (j.contains("RevocationCount")) {
    auto count = IntField(j, "RevocationCount", 0, CompoundDefs::RevocationsPerGame);
    if (!count) {
      Reject("RevocationCount out of range");
      return std::nullopt;
    }
    data.RevocationCount = static_cast<std::int32_t>(*count);
  }
  // An empty board could never get a tile again (only a move adds one), so it is not a game.
  const Json empty = Json::array();
  const Json& tiles = j.contains("CompoundData") ? j.at("CompoundData") : empty;
  if (!tiles.is_array() || tiles.empty() ||
      tiles.size() > static_cast<std::size_t>(CompoundDefs::CellCount)) {
    Reject("CompoundData missing, empty or too long");
    return std::nullopt;
  }
  std::array<bool, CompoundDefs::CellCount> taken{};
  for (const Json& t : tiles) {
    auto tile = TileFromJson(t);
    if (!tile) {
      Reject("a tile has a bad cell or value");
      return std::nullopt;
    }
    bool& cell = taken[static_cast<std::size_t>(tile->Row * CompoundDefs::ColCount + tile->Col)];
    if (cell) {
      Reject("two tiles share a cell");
      return std::nullopt;
    }
    cell = true;
    data.CompoundData.push_back(*tile);
  }
  return data;
}

}  // namespace gb
