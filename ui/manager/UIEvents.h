#pragma once
// Wiring buttons and toggles to a unit's operations. Messages are error lines tagged "UIEvents".
#include <functional>

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace gb {

class UIEvents {
 public:
  // Adds `action` after the button's other click listeners; with `defaultSound` the button sound
  // plays first.
  static void AddButtonClickEvent(engine::Button* button, std::function<void()> action,
                                  bool defaultSound = true);
  static void RemoveButtonClickEvent(engine::Button* button);
  // Adds `action` after the toggle's other listeners; it receives the new state.
  static void AddToggle(engine::Toggle* toggle, std::function<void(bool)> action);
  static void RemoveToggle(engine::Toggle* toggle);
};

}  // namespace gb
