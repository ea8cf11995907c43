#pragma once
// The sliding merge game's stored values in the box's key store and its saved-game file.
#include "games/merge/rules/CompoundStore.h"
#include "persistence/KeyGameStore.h"

namespace gb {

class CookieCompoundStore final : public KeyGameStore<CompoundGameData> {
 public:
  CookieCompoundStore() : KeyGameStore(GameType::Compound) {}
};

}  // namespace gb
