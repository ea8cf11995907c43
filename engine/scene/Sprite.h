#pragma once
// A picture in the node's box: tint, mirroring and a fill amount for bars and rings.
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class Sprite : public Component {
 public:
  explicit Sprite(std::string texture = {}, Color color = {});

  std::string_view TypeName() const override { return "Sprite"; }
  void Record(const DrawCommand& base, DrawList& out) const override;
  void Describe(nlohmann::json& entry) const override;

  const std::string& Texture() const { return texture_; }  // resource path; empty draws nothing
  void SetTexture(std::string texture);
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  bool FlipX() const { return flipX_; }
  bool FlipY() const { return flipY_; }
  void SetFlip(bool x, bool y);
  const FillStyle& Fill() const { return fill_; }
  void SetFill(FillStyle fill);
  void SetFillAmount(float amount);  // clamped to 0..1

  // Multiplies the tint while set: a held button darkens its picture this way without losing the
  // colour the screen chose.
  void SetPressTint(std::optional<Color> tint);

 private:
  std::string texture_;
  Color color_;
  bool flipX_ = false, flipY_ = false;
  FillStyle fill_;
  std::optional<Color> pressTint_;
};

}  // namespace engine
