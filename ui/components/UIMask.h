#pragma once
// A dimming frame over its own box with a see-through hole over `target`: touches inside the hole
// reach what lies below, every other touch on the mask is caught. Without a target (or once it is
// gone) the whole box dims and catches every touch. Tutorials point the player at one control with
// it.
//
// The hole is the target's box as seen from the mask (its bounding rectangle when turned), kept up
// to date once per frame, and drawn as the four bands around it.
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/scene/NodeHandle.h"
#include "engine/scene/TouchHandler.h"

namespace gb {

class UIMask : public engine::TouchHandler {
 public:
  explicit UIMask(engine::Color color = {12, 14, 24, 170}) : color_(color) {}

  std::string_view TypeName() const override { return "UIMask"; }
  void Record(const engine::DrawCommand& base, engine::DrawList& out) const override;
  void Describe(nlohmann::json& entry) const override;
  bool PassesThrough(engine::Vec2 design) const override;

  void SetTarget(engine::Node* node);
  engine::Node* Target() const { return target.Get(); }
  engine::Color GetColor() const { return color_; }
  void SetColor(engine::Color color);

  // Recomputes the hole; true when it moved (and a redraw was asked for).
  bool RefreshView();
  bool HasHole() const { return !(targetMin == engine::Vec2{} && targetMax == engine::Vec2{}); }

  engine::NodeHandle target;
  engine::Vec2 targetMin;  // the hole, in the mask's own space; both zero without a target
  engine::Vec2 targetMax;
  bool canRefresh = true;  // follow the target every frame

 protected:
  void Update(double dt) override;

 private:
  void RecordBand(const engine::DrawCommand& base, engine::Vec2 lo, engine::Vec2 hi,
                  engine::DrawList& out) const;

  engine::Color color_;
};

}  // namespace gb
