#pragma once
// Keeps at most one of its toggles on. Toggles join with Toggle::SetGroup.
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  ToggleGroup() = default;
  ~ToggleGroup() override;

  std::string_view TypeName() const override { return "ToggleGroup"; }

  Toggle* ActiveToggle() const;  // the one that is on, if any
  const std::vector<Toggle*>& Toggles() const { return toggles_; }

  bool allowSwitchOff = false;

 protected:
  void OnDestroy() override;

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  void TurnOthersOff(Toggle* keep);
  void ReleaseAll();

  std::vector<Toggle*> toggles_;
};

}  // namespace engine
