#pragma once
// The sliding merge game's stored values: the key store and "Compound.gd".
#include "games/merge/rules/CompoundGameData.h"
#include "persistence/GameStore.h"

namespace gb {

using CompoundStore = GameStore<CompoundGameData>;

}  // namespace gb
