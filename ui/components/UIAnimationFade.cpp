/*
 * Runs opacity fades on an element, both directions sharing one routine with a different target
 * value. The element carries the id of its latest fade, so the next call can find and finish it
 * before starting another. Tween and callback form one sequence, which puts the callback after the
 * opacity change.
 */
#include "ui/components/UIAnimationFade.h"

#include "engine/scene/Node.h"
#include "ui/components/ComponentTweens.h"

namespace gb {

void UIAnimationFade::ShowFadeIn(engine::Node* go, FinishCallBack finishCallBack, float duration,
                                 engine::Ease ease) {
  Fade(go, 1, std::move(finishCallBack), duration, ease);
}

void UIAnimationFade::ShowFadeOut(engine::Node* go, FinishCallBack finishCallBack, float duration,
                                  engine::Ease ease) {
  Fade(go, 0, std::move(finishCallBack), duration, ease);
}

bool UIAnimationFade::IsFading() const {
  return tween_ != 0 && engine::MainTweens().IsRunning(tween_);
}

void UIAnimationFade::Fade(engine::Node* go, float to, FinishCallBack finishCallBack,
                           float duration, engine::Ease ease) {
  if (go == nullptr || go->IsDestroyed()) return;
  // Taken before any callback runs, as the raw pointer cannot tell afterwards whether the node
  // still exists.
  engine::NodeHandle handle = go->Handle();
  auto& record = go->GetOrAdd<UIAnimationFade>();
  if (record.IsFading()) engine::MainTweens().Complete(record.tween_);
  // The finished fade's callback may have destroyed the element or started a fade of its own.
  if (!handle.Get() || go->IsDestroyed()) return;
  // A fade the callback started gives way to this one, so two never pull at the same opacity.
  if (record.IsFading()) engine::MainTweens().Kill(record.tween_);

  auto finish = [cb = std::move(finishCallBack)] {
    // Calling an empty std::function would throw.
    if (cb) cb();
  };
  engine::ActionPtr fade = engine::tw::Sequence(
      {OpacityTween(*go, to, duration, NamedEase(ease)), engine::tw::Call(std::move(finish))});
  record.tween_ = engine::MainTweens().Run(std::move(fade), &record, {}, /*realTime=*/true);
}

}  // namespace gb
