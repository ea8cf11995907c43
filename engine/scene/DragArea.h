#pragma once
// Reports a touch that began on the node as it moves: press, every move, then release (or cancel
// when the touch was cancelled or the node went inactive). Events carry design, world and local
// positions.
#include <functional>
#include <string_view>

#include "engine/scene/TouchHandler.h"

namespace engine {

class DragArea : public TouchHandler {
 public:
  std::string_view TypeName() const override { return "DragArea"; }

  bool IsDragging() const { return dragging_; }

  std::function<void(const TouchEvent&)> onPress;
  std::function<void(const TouchEvent&)> onDrag;
  std::function<void(const TouchEvent&)> onRelease;
  std::function<void()> onCancel;

 protected:
  void OnPress(const TouchEvent& e) override;
  void OnMove(const TouchEvent& e) override;
  void OnRelease(const TouchEvent& e) override;
  void OnCancel() override;

 private:
  bool dragging_ = false;
};

}  // namespace engine
