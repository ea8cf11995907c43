#pragma once
// The number game's short effects: score popups flying to the score, the cascade praise, coins
// flying to the gift icon, the gift effect, the candy burst, the hammer and refresh effects and
// the crying figure. None of them gates input: the rules wait for their own durations.
#include <functional>
#include <string>

#include "core/Random.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"

namespace gb {

class NumberEffects {
 public:
  NumberEffects(engine::Node& layer, engine::Node& popLayer, Rng& rng)
      : layer_(layer), popLayer_(popLayer), rng_(rng) {}

  // "+points" from `from`, flying to `to`; `arrived` runs when it gets there.
  void ScorePopup(int points, engine::Vec2 from, engine::Vec2 to, std::function<void()> arrived);
  void Praise(int e, const std::string& word);
  void RemovePraise();
  bool PraiseShowing() const { return praise_.Get() != nullptr; }
  // The node flies to `to` in `seconds` and is destroyed; `arrived` runs then.
  void FlyAndVanish(engine::Node& node, engine::Vec2 to, double seconds,
                    std::function<void()> arrived);
  void GiftEffect(engine::Vec2 from);
  void CandyBurst(int n, engine::Vec2 to);
  void HammerBlow(engine::Vec2 at);
  void Sparkle(engine::Vec2 at);
  void ShowCry();
  void HideCry();

 private:
  engine::Node& layer_;
  engine::Node& popLayer_;
  Rng& rng_;
  engine::NodeHandle praise_;
  // A popup that starts while another still waits near the board rises above it.
  double lastPopupAt_ = -1;
  int stackedPopups_ = 0;
  engine::NodeHandle cry_;
};

}  // namespace gb
