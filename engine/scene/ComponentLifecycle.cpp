/*
 * Turns changes in a component's state into paired hook calls, with flags that make repeated calls
 * harmless.
 */
#include "engine/scene/ComponentLifecycle.h"

#include "engine/scene/Node.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"

namespace engine {

void CancelOwnedWork(const void* owner) {
  MainScheduler().CancelOwner(owner);
  MainTweens().KillOwner(owner);
}

void ComponentLifecycle::Sync(Component& c) {
  bool desired = !c.removed_ && !c.destroyNotified_ && c.enabled_ && c.node_->IsActiveInHierarchy();
  if (desired == c.notifiedActive_) return;
  // Stored before the hook runs, so a nested Sync compares against the new state.
  c.notifiedActive_ = desired;
  if (desired) {
    c.OnEnable();
  } else {
    c.OnDisable();
  }
}

void ComponentLifecycle::Destroy(Component& c) {
  if (c.destroyNotified_) return;
  c.destroyNotified_ = true;
  if (c.notifiedActive_) {
    c.notifiedActive_ = false;
    c.OnDisable();
  }
  c.OnDestroy();
  // Comes last so that work scheduled by OnDisable or OnDestroy is cancelled too.
  CancelOwnedWork(&c);
}

void ComponentLifecycle::Attach(Component& c, Node& node) {
  c.node_ = &node;
  c.OnAdded();
}

}  // namespace engine
