#pragma once
// The game page's reward for a new level: the gift box flies open, the coins are stored at once
// and then fly one by one to the coin counter, and the level banner follows.
#include "games/block/screen/CoinPool.h"

namespace gb {
class GamePageCtrl;
}

namespace gb::block {

class LevelAward {
 public:
  static constexpr engine::Vec2 kClosedBoxPos{155, 605};

  explicit LevelAward(GamePageCtrl& page);
  ~LevelAward();
  LevelAward(const LevelAward&) = delete;
  LevelAward& operator=(const LevelAward&) = delete;

  void Play(int curLevel, double nextLevelScore);
  // The closed box back in place, the open one and its tips hidden; a running award stops.
  void Reset();
  bool Running() const { return running_; }

 private:
  void Opened(int curLevel, double nextLevelScore, int coins);
  void PayCoins(int curLevel, double nextLevelScore, int coins);
  void FlyCoin(int k);
  void Finish(int curLevel, double nextLevelScore);

  GamePageCtrl& page_;
  CoinPool pool_;
  bool running_ = false;
};

}  // namespace gb::block
