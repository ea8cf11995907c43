#pragma once
// A pressable node: onClick runs when a touch that began on it is released inside it. While held
// the node is scaled to `pressedScale` of its resting scale (and shown at rest again while the
// finger is outside), and a Sprite on the node is tinted by `pressedColor`. A non-interactable
// button is drawn grey with its subtree; it still takes the press (nothing below it is pressed)
// but never clicks.
#include <functional>
#include <string_view>

#include "engine/scene/TouchHandler.h"

namespace engine {

class Button : public TouchHandler {
 public:
  explicit Button(std::function<void()> onClick = {});

  std::string_view TypeName() const override { return "Button"; }
  bool RequestsGrey() const override { return !interactable_; }
  void Describe(nlohmann::json& entry) const override;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool IsPressed() const { return pressed_; }
  // What a press and release inside does, for the keyboard: nothing when not interactable.
  void Click();

  std::function<void()> onClick;
  Color pressedColor{200, 200, 200, 255};
  float pressedScale = 0.92f;

 protected:
  void OnPress(const TouchEvent& e) override;
  void OnMove(const TouchEvent& e) override;
  void OnRelease(const TouchEvent& e) override;
  void OnCancel() override;
  void OnDisable() override;

 private:
  void ShowPressed(bool pressed);
  void EndPress();

  bool interactable_ = true;
  bool pressed_ = false;      // a touch that began here is held
  bool lookPressed_ = false;  // the pressed look is applied
  Vec2 restScale_{1, 1};
};

}  // namespace engine
