#pragma once
// The saved number game. Decoding rejects a record that could not have come from play (blocks off
// the board, two in a cell, a gap under a block, values that are not powers of two, two coins), so
// a damaged file starts a fresh game instead of a broken board.
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace gb {

struct NumberBlockInfo {
  std::int32_t Row = 0;
  std::int32_t Col = 0;
  bool isCoin = false;
  std::int32_t Point = 0;
  std::int32_t NewPoint = -1;  // -1 for a board entry; the waiting block's value otherwise
  friend bool operator==(const NumberBlockInfo&, const NumberBlockInfo&) = default;
};

struct NumberGameData {
  std::int32_t FreshCount = 3;
  std::int32_t HammerCount = 3;
  std::int32_t CandiesCount = 0;
  std::int32_t CoinCount = 0;
  std::int32_t CurScore = 0;
  // Board entries row by row, then the waiting block (Row = Col = -1), if one waits.
  std::vector<NumberBlockInfo> GameInfo;
  std::int32_t HighestPoint = 4;
  std::int32_t HighestExponent = 2;
  std::int32_t ReachHighestPointCount = 0;

  nlohmann::json ToJson() const;
  static std::optional<NumberGameData> FromJson(const nlohmann::json& j);

  friend bool operator==(const NumberGameData&, const NumberGameData&) = default;
};

}  // namespace gb
