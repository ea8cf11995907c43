#pragma once
// The rules of the game on the board with everything they are given: the scheduler's clock, the
// key store and saved game, the views and the bus.
#include "core/Random.h"
#include "core/SchedulerTimer.h"
#include "games/block/rules/BlockBoard.h"
#include "games/block/screen/BlockEventRelay.h"
#include "games/block/screen/BlockPresenter.h"
#include "games/block/screen/CookieBlockStore.h"

namespace gb::block {

class BlockRuntime {
 public:
  explicit BlockRuntime(GameItemCtrl& board)
      : timer(engine::MainScheduler()),
        presenter(board),
        board({timer, MainRng(), store, presenter, presenter, relay}) {}

  SchedulerTimer timer;
  CookieBlockStore store;
  BlockPresenter presenter;
  BlockEventRelay relay;
  BlockBoard board;  // last: its timers and tray go before the ports they use
};

}  // namespace gb::block
