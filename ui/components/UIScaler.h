#pragma once
// How a canvas scales its reference layout to the screen: by the screen's width (0), its height
// (1), or a blend between. The screen-fitting code sets it; layouts that care read it.
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace gb {

class UIScaler : public engine::Component {
 public:
  std::string_view TypeName() const override { return "UIScaler"; }
  void Describe(nlohmann::json& entry) const override;

  // Scale of the reference layout on a screen of `screen` pixels.
  float ScaleFor(engine::Vec2 screen) const;

  engine::Vec2 referenceResolution{engine::kDesignWidth, engine::kDesignHeight};
  float matchWidthOrHeight = 0;
};

}  // namespace gb
