#pragma once
// The game-over offer of an undo: five seconds counted down beside a ring that empties, an undo
// button that leads to the undo panel, and a skip button. When the count runs out the game ends
// as if skipped.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "games/merge/rules/PropOfferCountdown.h"

namespace gb {

class CompoundManager;

class CompoundGetProp : public engine::Component {
 public:
  CompoundGetProp(CompoundManager& manager, ITimer& timer) : manager_(manager), countdown_(timer) {}

  static CompoundGetProp* Open(CompoundManager& manager, ITimer& timer, engine::Node& parent);

  std::string_view TypeName() const override { return "CompoundGetProp"; }

  void ShowRevocationPanel();
  void OnClickSkip();

  double Elapsed() const { return elapsed_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(double dt) override;

 private:
  void Wire();
  void ShowCount();
  void ShowSeconds(int seconds);

  CompoundManager& manager_;
  PropOfferCountdown countdown_;
  double elapsed_ = 0;
};

}  // namespace gb
