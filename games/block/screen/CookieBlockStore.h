#pragma once
// The block puzzle's stored values in the box's key store and its saved-game file.
#include "games/block/rules/BlockStore.h"
#include "persistence/KeyGameStore.h"

namespace gb::block {

class CookieBlockStore final : public KeyGameStore<TetrisGameData> {
 public:
  explicit CookieBlockStore(Purse& purse = BoxPurse()) : KeyGameStore(GameType::Tetris, purse) {}
};

}  // namespace gb::block
