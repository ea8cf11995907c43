/*
 * Keeps one set of hooks per game type in a single map, filled by GameScene on entry, read by the
 * shared panels and emptied again on exit.
 */
#include "shell/GameHooks.h"

#include <map>

namespace gb {
namespace {

std::map<GameType, GameHooks>& Registry() {
  static std::map<GameType, GameHooks> hooks;
  return hooks;
}

}  // namespace

// Registering a type again replaces its whole set, so hooks missing from the new one do not
// survive from the old.
void GameHooks::Register(GameType type, GameHooks hooks) {
  Registry()[type] = std::move(hooks);
}

void GameHooks::Clear(GameType type) {
  Registry().erase(type);
}

// The reference points into the map and dies with Clear for that type, so use it at once rather
// than store it.
const GameHooks& GameHooks::Of(GameType type) {
  static const GameHooks none;
  auto it = Registry().find(type);
  return it == Registry().end() ? none : it->second;
}

}  // namespace gb
