/*
 * Forwards a held touch to the callbacks, using dragging_ to drop moves and endings that have no
 * press before them.
 */
#include "engine/scene/DragArea.h"

namespace engine {
namespace {

template <typename Fn, typename... Args>
void Fire(const Fn& fn, const Args&... args) {
  if (!fn) return;
  Fn copy = fn;  // a handler may replace itself
  copy(args...);
}

}  // namespace

void DragArea::OnPress(const TouchEvent& e) {
  dragging_ = true;
  Fire(onPress, e);
}

void DragArea::OnMove(const TouchEvent& e) {
  if (dragging_) Fire(onDrag, e);
}

void DragArea::OnRelease(const TouchEvent& e) {
  if (!dragging_) return;
  // Cleared before the callback, which therefore sees IsDragging() as false.
  dragging_ = false;
  Fire(onRelease, e);
}

void DragArea::OnCancel() {
  if (!dragging_) return;
  dragging_ = false;
  Fire(onCancel);
}

}  // namespace engine
