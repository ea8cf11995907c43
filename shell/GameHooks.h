#pragma once
// What the shared panels ask of the game they were opened from: its restart and its score. A game's
// screen registers its hooks when it opens and clears them when it closes; a missing hook means
// that part does nothing.
#include <functional>

#include "core/SharedTypes.h"

namespace gb {

struct GameHooks {
  std::function<void()> restart;
  std::function<int()> currentScore;
  // Whether this game set a new best (the failure panel's badge). Without it the badge shows for
  // a score above 0 that reaches the stored best.
  std::function<bool()> newBest;

  static void Register(GameType type, GameHooks hooks);
  static void Clear(GameType type);
  // The hooks of `type`; empty hooks when none are registered.
  static const GameHooks& Of(GameType type);
};

}  // namespace gb
