#pragma once
// The star game's stored values in the box's key store and its saved-game file "PopStar.gd".
#include "games/star/rules/StarStore.h"
#include "persistence/KeyGameStore.h"

namespace gb {

class CookieStarStore final : public KeyGameStore<StarGameData> {
 public:
  CookieStarStore() : KeyGameStore(GameType::PopStar) {}
};

}  // namespace gb
