#pragma once
// The jump game keeps no saved game, only its best count under "JumpBest"; its store is the box's
// usual GameStore over a record with nothing in it.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>

#include "persistence/GameStore.h"

namespace gb {

struct JumpNoSave {
  nlohmann::json ToJson() const;
  static std::optional<JumpNoSave> FromJson(const nlohmann::json&);
};

using JumpStore = GameStore<JumpNoSave>;

inline constexpr std::string_view kJumpBestKey = "JumpBest";

}  // namespace gb
