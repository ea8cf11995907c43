#pragma once
// The saved sliding-tile game. Decoding rejects a record that could not have come from play (a
// map that is not one hole and each tile once, or a board that cannot be solved), so a damaged
// file starts the size panel instead of a broken board.
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace gb {

struct KlotskiPos {
  float X = 0;
  float Y = 0;
  friend bool operator==(const KlotskiPos&, const KlotskiPos&) = default;
};

struct KlotskiGameData {
  std::vector<std::int32_t> MapInfo;  // N*N entries in reading order; -1 is the hole
  double TotalTime = 0;               // the clock, seconds
  std::int32_t MapSize = 0;
  std::vector<KlotskiPos> Pos;  // each tile's view position, (0, 0) for the hole; not read back
  std::int32_t Moves = 0;       // slides made on this board (absent in older records: 0)

  nlohmann::json ToJson() const;
  static std::optional<KlotskiGameData> FromJson(const nlohmann::json& j);

  friend bool operator==(const KlotskiGameData&, const KlotskiGameData&) = default;
};

}  // namespace gb
