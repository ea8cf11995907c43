#pragma once
// The game page's reward for a new level: the gift box flies open, the coins are stored at once
// and then fly one by one to the coin counter, and the level banner follows. A level-up that comes
// while an award still runs waits its turn; every award is paid, even when the page resets first.
#include <deque>

#include "games/block/screen/CoinPool.h"

namespace gb {
class GamePageCtrl;
class Purse;
}  // namespace gb

namespace gb::block {

class LevelAward {
 public:
  static constexpr engine::Vec2 kClosedBoxPos{155, 605};

  explicit LevelAward(GamePageCtrl& page);
  ~LevelAward();
  LevelAward(const LevelAward&) = delete;
  LevelAward& operator=(const LevelAward&) = delete;

  void Play(int curLevel, double nextLevelScore);
  // The closed box back in place, the open one and its tips hidden; a running award stops and
  // the coins of any award not yet paid are stored without their flight.
  void Reset();
  bool Running() const { return running_; }
  std::size_t Waiting() const { return waiting_.size(); }

 private:
  struct Award {
    int level = 0;
    double nextLevelScore = 0;
    int coins = 0;
  };

  gb::Purse& Purse() const;
  void Start(const Award& award);
  void Opened();
  void PayCoins();
  void FlyCoin(int k);
  void Finish();
  void ResetLook();
  void Store(int coins);

  GamePageCtrl& page_;
  CoinPool pool_;
  bool running_ = false;
  bool paid_ = false;  // the running award's coins are stored
  Award current_;
  std::deque<Award> waiting_;
};

}  // namespace gb::block
