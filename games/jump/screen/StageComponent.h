#pragma once
// Draws the jump game's 3D stage: the triangles the screen built for this frame, in the node's
// local units, as one command of the draw list.
#include <vector>

#include "engine/scene/Component.h"

namespace gb {

class StageComponent final : public engine::Component {
 public:
  std::string_view TypeName() const override { return "JumpStage"; }
  void Record(const engine::DrawCommand& base, engine::DrawList& out) const override;
  void Describe(nlohmann::json& entry) const override;

  // The screen fills it every frame something moved; the caller marks the redraw.
  std::vector<engine::ColoredVertex>& Triangles() { return triangles_; }
  const std::vector<engine::ColoredVertex>& Triangles() const { return triangles_; }

 private:
  std::vector<engine::ColoredVertex> triangles_;
};

}  // namespace gb
