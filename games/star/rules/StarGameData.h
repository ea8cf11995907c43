#pragma once
// The saved star game. Decoding rejects a record that could not have come from play, so a damaged
// file starts a fresh game instead of a broken board.
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/SharedTypes.h"
#include "games/star/rules/StarColor.h"

namespace gb {

struct StarInfo {
  std::int32_t GridX = 0;  // row
  std::int32_t GridY = 0;  // column
  StarColor color = StarColor::Red;
  friend bool operator==(const StarInfo&, const StarInfo&) = default;
};

struct StarGameData {
  std::int32_t CurLevel = 1;
  std::int32_t CurScore = 0;
  std::int32_t CurTarget = 0;
  std::int32_t HammerCount = 3;
  std::int32_t FreshCount = 3;
  std::int32_t MagicCount = 3;
  bool isFailed = false;
  // A hammer or colour change paid for and not used yet (its use already counted).
  std::optional<StarPropType> ArmedProp;
  GetRewardType ArmedPayment = GetRewardType::Free;  // what disarming it gives back
  std::vector<StarInfo> StarData;                    // row-major: row 0 first, columns 0 to 9

  nlohmann::json ToJson() const;
  static std::optional<StarGameData> FromJson(const nlohmann::json& j);

  friend bool operator==(const StarGameData&, const StarGameData&) = default;
};

}  // namespace gb
