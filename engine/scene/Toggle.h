#pragma once
// An on/off switch flipped by a click (press and release inside). Children named "on" and "off",
// when present, are shown by state. In a ToggleGroup only one toggle is on: turning one on turns
// the others off (their onChanged runs first), and clicking the one that is on keeps it on unless
// the group allows switching off.
#include <functional>
#include <string_view>

#include "engine/scene/TouchHandler.h"

namespace engine {

class ToggleGroup;

class Toggle : public TouchHandler {
 public:
  explicit Toggle(bool isOn = false);
  ~Toggle() override;

  std::string_view TypeName() const override { return "Toggle"; }
  bool RequestsGrey() const override { return !interactable_; }
  void Describe(nlohmann::json& entry) const override;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on, bool notify = true);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // What a click does (the keyboard's press); nothing when not interactable.
  void Click();
  // Joining a group while on turns the group's other toggles off.
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return group_; }

  std::function<void(bool)> onChanged;

 protected:
  void OnAdded() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnPress(const TouchEvent& e) override;
  void OnRelease(const TouchEvent& e) override;
  void OnCancel() override;

 private:
  friend class ToggleGroup;
  void ShowState();

  bool isOn_;
  bool interactable_ = true;
  bool pressed_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace engine
