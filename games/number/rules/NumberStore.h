#pragma once
// The number game's stored values: the key store and "NumberGame.gd".
#include "games/number/rules/NumberGameData.h"
#include "persistence/GameStore.h"

namespace gb {

using NumberStore = GameStore<NumberGameData>;

}  // namespace gb
