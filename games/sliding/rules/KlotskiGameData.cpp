/*
 * Turns a saved sliding game into JSON and back. Decoding narrows step by step: the fields'
 * ranges, then the map's length, which depends on the size, then each entry, then the board as a
 * whole, and the first failure returns nullopt. The position list is the exception, as a bad one
 * costs only itself.
 */
#include "games/sliding/rules/KlotskiGameData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "games/sliding/rules/KlotskiBoard.h"
#include "games/sliding/rules/KlotskiDefs.h"
#include "persistence/RecordFields.h"

namespace gb {

nlohmann::json KlotskiGameData::ToJson() const {
  nlohmann::json pos = nlohmann::json::array();
  for (const KlotskiPos& p : Pos) pos.push_back({{"X", p.X}, {"Y", p.Y}});
  // FromJson looks these keys up by the same names, so the two must change together.
  return {{"MapInfo", MapInfo},
          {"TotalTime", TotalTime},
          {"MapSize", MapSize},
          {"Pos", pos},
          {"Moves", Moves}};
}

std::optional<KlotskiGameData> KlotskiGameData::FromJson(const nlohmann::json& j) {
  RecordFields read("KlotskiGameData");
  if (!read.Object(j)) return std::nullopt;
  KlotskiGameData data;
  const auto size = read.Int32(j, "MapSize", KlotskiDefs::MinSize, KlotskiDefs::MaxSize);
  // A clock beyond ten years of play is no clock a player ran.
  const auto time = read.Float(j, "TotalTime", 0.0, 10.0 * 365 * 24 * 3600);
  const auto moves = read.Int32(j, "Moves", 0, std::numeric_limits<std::int32_t>::max(), 0);
  if (!size || !time || !moves) return std::nullopt;
  // The size is known to be 3 to 8 here, so this is 9 to 64 and serves as both length bounds.
  const std::size_t cells = static_cast<std::size_t>(*size * *size);
  const nlohmann::json* map = read.Array(j, "MapInfo", cells, cells);
  if (map == nullptr) return std::nullopt;
  for (const nlohmann::json& entry : *map) {
    if (!entry.is_number_integer()) {
      read.Reject("MapInfo holds something that is not a tile number");
      return std::nullopt;
    }
    // Taken as 64 bits so that a value like 3000000000 is still itself when its range is tested;
    // narrowing first would lose that.
    const auto v = entry.get<std::int64_t>();
    if (v < KlotskiBoard::Hole || v > std::numeric_limits<std::int32_t>::max()) {
      read.Reject("MapInfo holds a number out of range");
      return std::nullopt;
    }
    data.MapInfo.push_back(static_cast<std::int32_t>(v));
  }
  const std::vector<int> asInts(data.MapInfo.begin(), data.MapInfo.end());
  // Tested before solvability, because IsSolvable also returns false for a malformed map and the
  // message would then name the wrong cause.
  if (!KlotskiBoard::FromCells(*size, asInts)) {
    read.Reject("MapInfo is not each tile once and one hole");
    return std::nullopt;
  }
  if (!IsSolvable(*size, asInts)) {
    read.Reject("MapInfo is a board no sliding can solve");
    return std::nullopt;
  }
  data.MapSize = *size;
  data.TotalTime = *time;
  data.Moves = *moves;
  // Positions are only written (the board places tiles by their cells); a bad list is dropped.
  if (j.contains("Pos") && j.at("Pos").is_array()) {
    for (const nlohmann::json& p : j.at("Pos")) {
      if (!p.is_object() || !p.contains("X") || !p.contains("Y") || !p.at("X").is_number() ||
          !p.at("Y").is_number()) {
        // Entries read before the bad one go too, so the list is kept whole or not at all.
        data.Pos.clear();
        break;
      }
      data.Pos.push_back({p.at("X").get<float>(), p.at("Y").get<float>()});
    }
  }
  return data;
}

}  // namespace gb
