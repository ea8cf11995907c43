/*
 * Turns a tap on the backdrop into the removal of its parent: a press arms it, a cancel disarms
 * it, and a release closes only if armed and inside.
 */
#include "ui/components/MaskClose.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace gb {

void MaskClose::OnPress(const engine::TouchEvent&) {
  pressed_ = true;
}

void MaskClose::OnRelease(const engine::TouchEvent& e) {
  const bool tapped = pressed_ && e.inside;
  pressed_ = false;
  if (!tapped) return;
  engine::Node* panel = GetNode().Parent();
  if (panel == nullptr) {
    engine::LogError("MaskClose: " + GetNode().Path() + " has no panel above it to close");
    return;
  }
  // onClose may destroy the panel itself, so the panel is looked up again through the handle
  // afterwards.
  engine::NodeHandle handle = panel->Handle();
  if (auto close = onClose) close();
  if (engine::Node* still = handle.Get(); still != nullptr && !still->IsDestroyed())
    still->Destroy();
}

void MaskClose::OnCancel() {
  pressed_ = false;
}

}  // namespace gb
