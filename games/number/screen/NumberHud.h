#pragma once
// The displays around the number board: score and best, purse, gift counter, prop counts, the
// hammer tip and the column highlight.
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace gb {

class NumberHud {
 public:
  // `screen` is the root of the "Number" template.
  explicit NumberHud(engine::Node& screen);

  void SetScore(int score);
  void SetBest(int best);  // after the localised BEST text
  void SetPurse(int coins);
  void SetGift(int count);  // count + "/10"
  void PulseGift();
  // "x" + count; at 0 or less the count hides and the button turns grey.
  void SetPropCounts(int freshCount, int hammerCount);
  void SetHammerTip(bool shown);
  // The column the waiting block is aimed at, or none (-1).
  void Highlight(int col);
  void RefreshTexts();

  engine::Node* GiftIcon() const { return giftIcon_; }
  engine::Node* PurseIcon() const { return purseIcon_; }
  engine::Node* ScoreNode() const { return scoreNode_; }

 private:
  engine::Node& screen_;
  engine::Label* score_;
  engine::Label* best_;
  engine::Label* purse_;
  engine::Label* gift_;
  engine::Node* giftIcon_;
  engine::Node* purseIcon_;
  engine::Node* scoreNode_;
  engine::Node* hammerTip_;
  engine::Node* highlight_;
  int bestValue_ = 0;
};

}  // namespace gb
