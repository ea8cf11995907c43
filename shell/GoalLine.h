#pragma once
// What a game is for, in a line or two: a card over the top of the board the first time the game
// opens (remembered per game in the key store) and again from the game's "?" button. It takes no
// touches and no keys, so play goes on under it, and it fades away by itself after a few seconds.
#include <functional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace gb::goal {

// The card under `parent`, centred at `at` (a card already shown there is replaced).
engine::Node& Show(engine::Node& parent, engine::Vec2 at, std::string_view textKey);
// Shown only when `game` has never shown it; null when it has.
engine::Node* ShowFirstTime(engine::Node& parent, engine::Vec2 at, std::string_view game,
                            std::string_view textKey);
// A round "?" button of `side` under `parent` at `at`.
engine::Node& AddHelpButton(engine::Node& parent, engine::Vec2 at, float side, engine::Color face,
                            std::function<void()> onClick);

}  // namespace gb::goal
