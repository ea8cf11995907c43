#pragma once
// Fits the view to tall screens on its first frame. With r = screen height / width above
// kTallScreenRatio (taller than the 750 x 1334 design) the camera's half-height becomes
// r * 750 * 0.5 / 100 * 1.7, so the world keeps its width; otherwise the UI scaler matches the
// screen height.
#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeHandle.h"

namespace gb {

class FitCamera : public engine::Component {
 public:
  // Computed in single precision on purpose: so is the ratio, and 1334 / 750 then equals it,
  // which keeps the design screen itself out of the tall branch.
  static constexpr float kTallScreenRatio = 1.7786666f;

  std::string_view TypeName() const override { return "FitCamera"; }

  // The camera half-height for a tall screen; nullopt for any other (or an empty) screen.
  static std::optional<float> TallScreenOrthographicSize(engine::Vec2 screen);

  // Applies the fit for the device's screen now.
  void Fit();

  // The node with the canvas's UIScaler, and the node with the main Camera2D. When unset, the
  // first of each found in the tree this component is in.
  engine::NodeHandle Scaler;
  engine::NodeHandle Camera;

 protected:
  void Update(double dt) override;

 private:
  bool fitted_ = false;
};

}  // namespace gb
