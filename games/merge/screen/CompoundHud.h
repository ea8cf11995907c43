#pragma once
// The labels around the board: score, best score, coins and the undo counter with its icon.
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace gb {

class CompoundHud {
 public:
  // `screen` is the root of the "Compound" template.
  explicit CompoundHud(engine::Node& screen);

  void SetScore(int score);
  void SetBest(int best);  // after the localised BEST text
  void SetCoins(int coins);
  // "x" and the count; at 0 or less the counter hides and the undo icon turns grey.
  void SetUndoCount(int count);

 private:
  engine::Label* score_;
  engine::Label* best_;
  engine::Label* coins_;
  engine::Node* undoCounter_;
  engine::Label* undoCount_;
  engine::Node* undoIcon_;
};

}  // namespace gb
