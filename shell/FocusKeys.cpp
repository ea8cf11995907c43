#include "shell/FocusKeys.h"

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Toggle.h"
#include "shell/GameKeys.h"

namespace gb {
namespace {

engine::Vec2 StepOf(MoveDirection d) {
  switch (d) {
    case MoveDirection::Left:
      return {-1, 0};
    case MoveDirection::Right:
      return {1, 0};
    case MoveDirection::Up:
      return {0, 1};
    case MoveDirection::Down:
      return {0, -1};
  }
  return {0, 0};
}

}  // namespace

int TabStep(std::string_view key) {
  if (key == "Tab") return 1;
  if (key == "Shift+Tab") return -1;
  return 0;
}

int PageStep(std::string_view key) {
  if (key == "PageUp") return -1;
  if (key == "PageDown") return 1;
  return 0;
}

void MarkFirstChoices(engine::Node& subtree) {
  for (const auto& c : subtree.Components()) {
    if (auto* button = dynamic_cast<engine::Button*>(c.get()))
      button->SetFocusRole(engine::FocusRole::First);
    if (auto* toggle = dynamic_cast<engine::Toggle*>(c.get()))
      toggle->SetFocusRole(engine::FocusRole::First);
  }
  for (const auto& child : subtree.Children()) MarkFirstChoices(*child);
}

bool IsFocusKey(std::string_view key) {
  return DirectionForKey(key).has_value() || TabStep(key) != 0 || IsConfirmKey(key);
}

bool FocusKey(std::string_view key) {
  engine::FocusRing& ring = engine::MainScenes().Focus();
  if (auto d = DirectionForKey(key)) {
    ring.Move(StepOf(*d));
    return true;
  }
  if (const int step = TabStep(key); step != 0) {
    ring.Step(step);
    return true;
  }
  if (IsConfirmKey(key)) {
    // With the ring hidden a key only shows it, so nothing is pressed that the player could not
    // see; on a panel it lands on the safe choice, which Enter may press at once.
    const bool shown = ring.Shown();
    if (!ring.Show()) return true;
    if (shown || ring.ModalOpen()) ring.Press();
    return true;
  }
  return false;
}

}  // namespace gb
