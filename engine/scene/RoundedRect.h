#pragma once
// A flat colour rectangle with rounded corners filling the node's box: most of the flat UI.
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class RoundedRect : public Component {
 public:
  explicit RoundedRect(Color color = {}, float cornerRadius = 0);

  std::string_view TypeName() const override { return "RoundedRect"; }
  void Record(const DrawCommand& base, DrawList& out) const override;
  void Describe(nlohmann::json& entry) const override;

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius);  // negative counts as 0

 private:
  Color color_;
  float cornerRadius_;
};

}  // namespace engine
