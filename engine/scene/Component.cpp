/*
 * Switches a component on or off and supplies empty default hooks; before attachment only the flag
 * changes, because Sync needs the node.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/Redraw.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  MarkRedraw();
  if (node_ != nullptr) ComponentLifecycle::Sync(*this);
}

void Component::Record(const DrawCommand&, DrawList&) const {}

void Component::Describe(nlohmann::json&) const {}

void Component::Update(double) {}

}  // namespace engine
