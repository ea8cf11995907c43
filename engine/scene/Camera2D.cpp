/*
 * Maps between world units and design space for a node that acts as a world root, and keeps that
 * node's camera_ pointer in step with the camera's life. OnAdded claims the pointer and Unregister
 * gives it up. The view is rebuilt from the node on each call, so point conversions follow its
 * current position and rotation.
 */
#include "engine/scene/Camera2D.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Redraw.h"

namespace engine {

// Starts from 5 so that a rejected argument still leaves a size that can be divided by.
Camera2D::Camera2D(float orthographicSize) : orthographicSize_(5.0f) {
  SetOrthographicSize(orthographicSize);
}

Camera2D::~Camera2D() {
  Unregister();
}

void Camera2D::OnAdded() {
  Node& node = GetNode();
  // A second camera stays unregistered, so its own teardown cannot clear the first one's claim.
  if (node.camera_ != nullptr) {
    LogError("Camera2D: node '" + node.Name() + "' already has a camera");
    return;
  }
  node.camera_ = this;
  registeredNode_ = &node;
}

void Camera2D::OnDestroy() {
  Unregister();
}

void Camera2D::Unregister() {
  // The node may be gone already when a removed camera is freed; only a registered camera looks.
  if (registeredNode_ != nullptr && registeredNode_->camera_ == this)
    registeredNode_->camera_ = nullptr;
  registeredNode_ = nullptr;
}

void Camera2D::SetOrthographicSize(float size) {
  // The negated test also rejects NaN.
  if (!(size > 0) || !std::isfinite(size)) {
    LogError("Camera2D: orthographic size must be positive, got " + std::to_string(size));
    return;
  }
  if (orthographicSize_ == size) return;
  orthographicSize_ = size;
  MarkRedraw();
}

float Camera2D::DesignUnitsPerWorldUnit() const {
  return (kDesignHeight / 2) / orthographicSize_;
}

// With size 5 and an unrotated camera at (3, 0), world (3, 5) shifts to (0, 5), then scales to (0,
// kDesignHeight / 2).
Affine Camera2D::ViewTransform() const {
  const Node& node = GetNode();
  float k = DesignUnitsPerWorldUnit();
  Vec2 at = node.Position();
  Affine view = Affine::Scale(k, k);
  if (node.Rotation() != 0) view = view * Affine::RotateDegrees(-node.Rotation());
  return view * Affine::Translate(-at.x, -at.y);
}

Vec2 Camera2D::ScreenToWorld(Vec2 design) const {
  return ViewTransform().Inverse().Apply(design);
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const {
  return ViewTransform().Apply(world);
}

void Camera2D::Describe(nlohmann::json& entry) const {
  entry["orthographicSize"] = orthographicSize_;
}

}  // namespace engine
