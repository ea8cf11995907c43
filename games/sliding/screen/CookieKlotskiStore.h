#pragma once
// The sliding-tile game's stored values in the box's key store and "Klotski.gd".
#include "games/sliding/rules/KlotskiStore.h"
#include "persistence/KeyGameStore.h"

namespace gb::klotski {

class CookieKlotskiStore final : public KeyGameStore<KlotskiGameData> {
 public:
  CookieKlotskiStore() : KeyGameStore(GameType::Klotski) {}
};

}  // namespace gb::klotski
