/*
 * Starts a window's entrance by running separate quarter-second tweens on its panel and mask.
 */
#include "games/block/screen/WindowMotion.h"

#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"

namespace gb::block {

void PlayWindowIn(engine::Node& window) {
  if (engine::Node* panel = window.Find("Panel")) {
    // Stops an earlier entrance still running, so two tweens never pull at the same scale.
    engine::MainTweens().KillOwner(panel);
    panel->SetScale(0.8f);
    engine::RunTween(*panel, engine::ScaleTo(*panel, 1.0f, 0.25, engine::Ease::OutBack));
  }
  if (engine::Node* mask = window.Find("Mask")) {
    engine::MainTweens().KillOwner(mask);
    mask->SetOpacity(0.0f);
    engine::RunTween(*mask, engine::FadeTo(*mask, 1.0f, 0.25));
  }
}

}  // namespace gb::block
