#pragma once
// The failure panel of a finished sliding merge game, until the box's shared one takes over:
// final score, best score with a badge when it was beaten, free coins to claim (then a restart),
// coins for an advert, and the home, ranking and shop buttons.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace gb {

class CompoundManager;
class CompoundShell;

class FailPanel : public engine::Component {
 public:
  static constexpr int AdCoin = 400;

  FailPanel(CompoundManager& manager, CompoundShell& shell) : manager_(manager), shell_(shell) {}

  static FailPanel* Open(CompoundManager& manager, CompoundShell& shell, engine::Node& parent);
  // score div 1000, but 1 below 1000 and 100 above 99999.
  static int FreeCoins(int score);

  std::string_view TypeName() const override { return "FailPanel"; }

  void OnReceiveClick();
  void OnAgainClick();
  void OnRestartClick();

 private:
  void Fill();
  void Wire();

  CompoundManager& manager_;
  CompoundShell& shell_;
  int freeCoin_ = 0;
};

}  // namespace gb
