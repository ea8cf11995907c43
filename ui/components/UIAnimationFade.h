#pragma once
// Fades a whole element (its subtree's opacity) from code, in real time so a paused game still
// fades its prompts. The component on the element is its fade record: a new fade first ends the
// running one at its target, running that fade's callback, then starts.
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/Ease.h"
#include "engine/time/TweenManager.h"

namespace engine {
class Node;
}

namespace gb {

class UIAnimationFade : public engine::Component {
 public:
  using FinishCallBack = std::function<void()>;

  std::string_view TypeName() const override { return "UIAnimationFade"; }

  // Opacity to 1 (in) or 0 (out) over `duration` seconds; `finishCallBack` runs at the end (also
  // when a later fade cuts this one short). Nothing happens for a null or destroyed element.
  static void ShowFadeIn(engine::Node* go, FinishCallBack finishCallBack, float duration,
                         engine::Ease ease = engine::Ease::Linear);
  static void ShowFadeOut(engine::Node* go, FinishCallBack finishCallBack, float duration,
                          engine::Ease ease = engine::Ease::Linear);

  bool IsFading() const;

 private:
  static void Fade(engine::Node* go, float to, FinishCallBack finishCallBack, float duration,
                   engine::Ease ease);

  engine::TweenId tween_ = 0;
};

}  // namespace gb
