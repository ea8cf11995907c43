/*
 * Tracks member toggles by plain pointer, and switches the rest off when one turns on. Toggles
 * unregister themselves when they go, and a group that goes first clears their links.
 */
#include "engine/scene/ToggleGroup.h"

#include <algorithm>

#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Toggle.h"

namespace engine {

ToggleGroup::~ToggleGroup() {
  ReleaseAll();
}

void ToggleGroup::OnDestroy() {
  ReleaseAll();
}

void ToggleGroup::ReleaseAll() {
  // Cleared directly, since SetGroup would call Unregister and erase from the vector being walked.
  for (Toggle* t : toggles_) t->group_ = nullptr;
  toggles_.clear();
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_) {
    if (t->IsOn()) return t;
  }
  return nullptr;
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
    toggles_.push_back(toggle);
  }
}

void ToggleGroup::Unregister(Toggle* toggle) {
  std::erase(toggles_, toggle);
}

void ToggleGroup::TurnOthersOff(Toggle* keep) {
  // onChanged handlers may leave the group or remove toggles; only current members are touched.
  std::vector<Toggle*> snapshot = toggles_;
  // Keeps removed components allocated, so a handler may remove the very toggle whose SetIsOn is
  // still running.
  TreeWalkGuard guard;
  for (Toggle* t : snapshot) {
    bool member = std::find(toggles_.begin(), toggles_.end(), t) != toggles_.end();
    if (member && t != keep) t->SetIsOn(false);
  }
}

}  // namespace engine
