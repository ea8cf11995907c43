/*
 * Attaches callbacks to buttons and toggles that have a single callback slot each. Adding wraps
 * the slot's present callback and the new one into a single function; removing empties the slot.
 * Missing controls or actions are logged and change nothing.
 */
#include "ui/manager/UIEvents.h"

#include <utility>

#include "core/LogDebug.h"
#include "engine/scene/Button.h"
#include "engine/scene/Toggle.h"
#include "resources/SoundManager.h"

namespace gb {
namespace {

constexpr std::string_view kTag = "UIEvents";

// A button or toggle holds one callback; listeners added later run after the earlier ones.
template <class... A>
std::function<void(A...)> Chain(std::function<void(A...)> first, std::function<void(A...)> then) {
  // An empty slot takes the new callback unwrapped. Otherwise each addition nests the previous
  // chain as its first part, so adding a, b and c runs them in that order.
  if (!first) return then;
  return [first = std::move(first), then = std::move(then)](A... args) {
    // The arguments are passed as copies' names, not moved, because the second callback needs them
    // too.
    first(args...);
    then(args...);
  };
}

}  // namespace

void UIEvents::AddButtonClickEvent(engine::Button* button, std::function<void()> action,
                                   bool defaultSound) {
  if (!action) {
    LogDebug::LogError(kTag, "AddButtonClickEvent 未添加回调函数");
    return;
  }
  if (button == nullptr) {
    LogDebug::LogError(kTag, "AddButtonClickEvent 按钮为空");
    return;
  }
  // The sound belongs to this listener, so two listeners added with defaultSound each play it on
  // one click.
  std::function<void()> listener = [action = std::move(action), defaultSound] {
    if (defaultSound) SoundManager::Inst().PlayButton();
    action();
  };
  button->onClick = Chain(std::move(button->onClick), std::move(listener));
}

void UIEvents::RemoveButtonClickEvent(engine::Button* button) {
  if (button == nullptr) {
    LogDebug::LogError(kTag, "RemoveButtonClickEvent 按钮为空");
    return;
  }
  // Clears the whole chain, including listeners added by other callers.
  button->onClick = nullptr;
}

void UIEvents::AddToggle(engine::Toggle* toggle, std::function<void(bool)> action) {
  if (!action) {
    LogDebug::LogError(kTag, "AddToggle 未添加回调函数");
    return;
  }
  if (toggle == nullptr) {
    LogDebug::LogError(kTag, "AddToggle 单选框为空");
    return;
  }
  toggle->onChanged = Chain(std::move(toggle->onChanged), std::move(action));
}

void UIEvents::RemoveToggle(engine::Toggle* toggle) {
  if (toggle == nullptr) {
    LogDebug::LogError(kTag, "RemoveToggle 单选框为空");
    return;
  }
  toggle->onChanged = nullptr;
}

}  // namespace gb
