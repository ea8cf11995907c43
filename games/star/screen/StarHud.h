#pragma once
// The star screen's texts and counters: score, best, level, target with its reached marker, coins,
// the prop buttons' uses, the level intro, the end-of-level labels and the reward tokens that fly
// to the score.
#include <unordered_map>

#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"
#include "games/star/rules/StarBoard.h"

namespace engine {
class Label;
}

namespace gb {

class StarHud {
 public:
  StarHud(engine::Node& screen, engine::Node& effects);

  void SetScore(int score);
  void SetBest(int best);
  void SetLevel(int level);
  void SetTarget(int target);
  void SetCoins(int coins);
  void SetPropCounts(int hammer, int fresh, int magic);
  void ShowTargetReached(bool shown);
  void BlinkTarget();
  void Intro(int level, int target);
  void LeaveIn(int leftCount);
  void SetReward(int reward);
  void RaiseReward();
  void LeaveOut();
  void StartToken(int tokenId, StarCell cell, int value);
  void EndToken(int tokenId);
  void ClearTokens();
  // Re-reads every localised text (a language change).
  void Refresh();

 private:
  void SetProp(const char* button, int count);

  engine::Node& screen_;
  engine::Node& effects_;
  std::unordered_map<int, engine::NodeHandle> tokens_;
  int score_ = 0, best_ = 0, level_ = 1, target_ = 0, left_ = 0, reward_ = 0;
};

}  // namespace gb
