#pragma once
// The star game's stored values: the key store and "PopStar.gd".
#include "games/star/rules/StarGameData.h"
#include "persistence/GameStore.h"

namespace gb {

using StarStore = GameStore<StarGameData>;

}  // namespace gb
