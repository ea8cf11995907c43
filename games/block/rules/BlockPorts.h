#pragma once
// Everything the block puzzle's rules are given from outside.
#include "core/Random.h"
#include "core/Timer.h"
#include "games/block/rules/BlockEvents.h"
#include "games/block/rules/BlockStore.h"
#include "games/block/rules/BlockViews.h"

namespace gb::block {

struct BlockPorts {
  ITimer& timer;
  Rng& rng;
  BlockStore& store;
  BoardView& boardView;
  TrayView& trayView;
  BlockEvents& events;
};

}  // namespace gb::block
