#pragma once
// The node tree's side of the component lifecycle: the only code that calls the protected hooks.
#include "engine/scene/Component.h"

namespace engine {

class ComponentLifecycle {
 public:
  // Runs OnEnable or OnDisable when the component's active state differs from the last one it
  // was told about. Idempotent, so a callback that changes the tree cannot cause a double call.
  static void Sync(Component& c);
  // OnDisable if needed, then OnDestroy once, then cancels its scheduled work and tweens.
  static void Destroy(Component& c);
  static void Update(Component& c, double dt) { c.Update(dt); }
  static void Attach(Component& c, Node& node);
};

// Cancels every scheduler task and tween owned by `owner`.
void CancelOwnedWork(const void* owner);

}  // namespace engine
