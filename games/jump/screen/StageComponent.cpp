/*
 * Adds the stage to the draw list as one triangle command based on the node's own, or nothing when
 * empty, and reports its triangle count.
 */
#include "games/jump/screen/StageComponent.h"

#include <nlohmann/json.hpp>

namespace gb {

void StageComponent::Record(const engine::DrawCommand& base, engine::DrawList& out) const {
  if (triangles_.empty()) return;
  engine::DrawCommand c = base;
  c.kind = engine::DrawCommand::Kind::Triangles;
  c.triangles = triangles_;
  out.push_back(std::move(c));
}

void StageComponent::Describe(nlohmann::json& entry) const {
  entry["triangles"] = triangles_.size() / 3;
}

}  // namespace gb
