/*
 * Fits the view once, on the component's first update, by changing either the camera's half-height
 * or the scaler's match value, never both. The target comes from the linked node, or from a
 * depth-first search of the whole tree when there is no such node.
 */
#include "ui/components/FitCamera.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/Node.h"
#include "ui/components/UIScaler.h"

namespace gb {
namespace {

constexpr float kDesignWidth = 750;
constexpr float kPixelsPerUnit = 100;
constexpr float kTallScreenZoom = 1.7f;

template <typename T>
T* FirstInTree(engine::Node& node) {
  if (auto* found = node.Get<T>()) return found;
  for (const auto& child : node.Children()) {
    if (auto* found = FirstInTree<T>(*child)) return found;
  }
  return nullptr;
}

template <typename T>
T* Resolve(const engine::NodeHandle& chosen, engine::Node& self) {
  // A linked node that lacks the component yields null; the tree is not searched as a fallback.
  if (engine::Node* n = chosen.Get()) return n->Get<T>();
  engine::Node* top = &self;
  while (top->Parent() != nullptr) top = top->Parent();
  return FirstInTree<T>(*top);
}

}  // namespace

std::optional<float> FitCamera::TallScreenOrthographicSize(engine::Vec2 screen) {
  // The negated comparisons turn away NaN as well as zero and negative sizes, so the division
  // below is sound.
  if (!(screen.x > 0) || !(screen.y > 0)) return std::nullopt;
  const float r = screen.y / screen.x;
  if (!(r > kTallScreenRatio)) return std::nullopt;
  // For a 1000 x 2000 screen r is 2, giving 2 * 750 * 0.5 / 100 * 1.7 = 12.75.
  return r * kDesignWidth * 0.5f / kPixelsPerUnit * kTallScreenZoom;
}

void FitCamera::Fit() {
  const engine::Vec2 screen = engine::Device::Get().ScreenSize();
  if (auto size = TallScreenOrthographicSize(screen)) {
    if (auto* camera = Resolve<engine::Camera2D>(Camera, GetNode())) {
      camera->SetOrthographicSize(*size);
    } else {
      engine::LogError("FitCamera: no camera to fit at " + GetNode().Path());
    }
    return;
  }
  if (auto* scaler = Resolve<UIScaler>(Scaler, GetNode())) {
    scaler->matchWidthOrHeight = 1;
  } else {
    engine::LogError("FitCamera: no UI scaler to fit at " + GetNode().Path());
  }
}

void FitCamera::Update(double) {
  if (fitted_) return;
  // Set before fitting, so a failed fit is logged once, not every frame.
  fitted_ = true;
  Fit();
}

}  // namespace gb
