#pragma once
// Orthographic camera. Its node becomes a world root: the node's children are placed in world
// units, and the view maps them to design space with
//   designUnitsPerWorldUnit = (kDesignHeight / 2) / orthographicSize,
// centred on the camera's position (the node's local position, in world units; the node's rotation
// turns the view). The camera node's own parents do not move its world.
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

class Camera2D : public Component {
 public:
  explicit Camera2D(float orthographicSize = 5.0f);
  ~Camera2D() override;

  std::string_view TypeName() const override { return "Camera2D"; }
  void Describe(nlohmann::json& entry) const override;

  float OrthographicSize() const { return orthographicSize_; }  // half the view height, world units
  void SetOrthographicSize(float size);  // ignored (with an error line) unless positive
  float DesignUnitsPerWorldUnit() const;

  Affine ViewTransform() const;  // world to design
  Vec2 ScreenToWorld(Vec2 design) const;
  Vec2 WorldToScreen(Vec2 world) const;

 protected:
  void OnAdded() override;
  void OnDestroy() override;

 private:
  void Unregister();

  float orthographicSize_;
  Node* registeredNode_ = nullptr;
};

}  // namespace engine
