#pragma once
// The stored values the block puzzle reads and writes: keys of the key store and its saved game.
// The screen wires it to the key store and the game data files; tests keep it in memory.
#include <string_view>

#include "games/block/rules/TetrisGameData.h"
#include "persistence/GameStore.h"

namespace gb::block {

namespace keys {
inline constexpr std::string_view CookieGuide = "CookieGuide";  // integer store
inline constexpr std::string_view CookieScore = "CookieScore";
inline constexpr std::string_view CookieHighestScore = "CookieHighestScore";
inline constexpr std::string_view CookieRevive = "CookieRevive";
}  // namespace keys

// The block puzzle's stored values: the key store and "Tetris.gd".
using BlockStore = GameStore<TetrisGameData>;

}  // namespace gb::block
