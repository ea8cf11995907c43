#pragma once
// The saved sliding merge game. Decoding rejects a record that could not have come from play, so a
// damaged file starts a fresh game instead of a broken board.
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "games/merge/rules/NumberInfo.h"

namespace gb {

struct CompoundGameData {
  std::int32_t CurScore = 0;
  std::int32_t RevocationCount = 3;
  std::vector<NumberInfo> CompoundData;  // every tile, in tile-list order

  nlohmann::json ToJson() const;
  static std::optional<CompoundGameData> FromJson(const nlohmann::json& j);

  friend bool operator==(const CompoundGameData&, const CompoundGameData&) = default;
};

// A power of two a tile can hold: 2 up to max_num_tile (larger values cannot be made).
bool IsTileValue(std::int64_t num);

}  // namespace gb
