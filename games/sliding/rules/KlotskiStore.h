#pragma once
// The sliding-tile game's stored values: the key store and "Klotski.gd".
#include "games/sliding/rules/KlotskiGameData.h"
#include "persistence/GameStore.h"

namespace gb {

using KlotskiStore = GameStore<KlotskiGameData>;

}  // namespace gb
