#pragma once
// The dimmed backdrop of a panel: a tap on it (press and release on the backdrop) closes the
// panel, i.e. destroys the backdrop's parent. It takes every touch on its box, so nothing behind
// the panel is pressed meanwhile.
#include <functional>
#include <string_view>

#include "engine/scene/TouchHandler.h"

namespace gb {

class MaskClose : public engine::TouchHandler {
 public:
  std::string_view TypeName() const override { return "MaskClose"; }

  // Runs just before the panel goes (a screen may want to play a sound or save).
  std::function<void()> onClose;

 protected:
  void OnPress(const engine::TouchEvent& e) override;
  void OnRelease(const engine::TouchEvent& e) override;
  void OnCancel() override;

 private:
  bool pressed_ = false;
};

}  // namespace gb
