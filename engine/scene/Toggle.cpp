/*
 * Keeps the on/off state, the "on" and "off" children and the group in step. Clicks and code both
 * change state through SetIsOn, which updates the picture, then the group, then calls the
 * listener.
 */
#include "engine/scene/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Redraw.h"
#include "engine/scene/ToggleGroup.h"

namespace engine {

Toggle::Toggle(bool isOn) : isOn_(isOn) {}

Toggle::~Toggle() {
  if (group_ != nullptr) group_->Unregister(this);
}

void Toggle::OnAdded() {
  ShowState();
}

void Toggle::OnEnable() {
  ShowState();
}

void Toggle::OnDestroy() {
  SetGroup(nullptr);
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  MarkRedraw();
  ShowState();
  // Runs after isOn_ is set, and before this toggle's own listener, which therefore sees the group
  // already settled.
  if (on && group_ != nullptr) group_->TurnOthersOff(this);
  if (notify && onChanged) {
    // Calls a copy, so the listener may replace onChanged while it runs.
    auto handler = onChanged;
    handler(on);
  }
}

void Toggle::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Drops a press in progress, so disabling and re-enabling mid-touch cannot end in a click.
  pressed_ = false;
  MarkRedraw();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_ == group) return;
  if (group_ != nullptr) group_->Unregister(this);
  group_ = group;
  if (group_ == nullptr) return;
  group_->Register(this);
  if (isOn_) group_->TurnOthersOff(this);
}

void Toggle::OnPress(const TouchEvent&) {
  pressed_ = interactable_;
}

void Toggle::OnRelease(const TouchEvent& e) {
  bool click = pressed_ && e.inside && interactable_;
  // Cleared before Click, whose listener can run arbitrary code.
  pressed_ = false;
  if (click) Click();
}

void Toggle::OnCancel() {
  pressed_ = false;
}

void Toggle::Click() {
  if (!interactable_) return;
  if (isOn_ && group_ != nullptr && !group_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::ShowState() {
  Node& node = GetNode();
  if (Node* on = node.Find("on")) on->SetActive(isOn_);
  if (Node* off = node.Find("off")) off->SetActive(!isOn_);
}

void Toggle::Describe(nlohmann::json& entry) const {
  entry["isOn"] = isOn_;
  entry["interactable"] = interactable_;
}

}  // namespace engine
