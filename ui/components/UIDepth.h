#pragma once
// Gives an effect placed inside the UI a fixed drawing order: on its first frame the element and
// every node below it that draws (active or not) get `order`. Orders sort among siblings, so the
// element competes with the UI layers next to it (windows at 100, 120, ...; widgets from 1000).
#include <string_view>

#include "engine/scene/Component.h"

namespace gb {

class UIDepth : public engine::Component {
 public:
  explicit UIDepth(int order = 0) : order(order) {}

  std::string_view TypeName() const override { return "UIDepth"; }
  void Describe(nlohmann::json& entry) const override;

  // Applies `order` now (again after new parts were added below).
  void Apply();

  int order;

 protected:
  void Update(double dt) override;

 private:
  bool applied_ = false;
};

}  // namespace gb
