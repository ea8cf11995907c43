#include "ui/components/UIDepth.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/Sprite.h"
#include "ui/components/UIMask.h"

namespace gb {
namespace {

bool Draws(const engine::Node& node) {
  return node.Get<engine::Sprite>() != nullptr || node.Get<engine::Label>() != nullptr ||
         node.Get<engine::RoundedRect>() != nullptr || node.Get<UIMask>() != nullptr;
}

void OrderDrawingParts(engine::Node& node, int order) {
  if (Draws(node)) node.SetDrawingOrder(order);
  for (const auto& child : node.Children()) OrderDrawingParts(*child, order);
}

}  // namespace

void UIDepth::Describe(nlohmann::json& entry) const {
  entry["order"] = order;
}

void UIDepth::Apply() {
  applied_ = true;
  engine::Node& node = GetNode();
  OrderDrawingParts(node, order);
  node.SetDrawingOrder(order);  // its own order is what places it among its siblings
}

// On the first frame: a template sets `order` after adding the component.
void UIDepth::Update(double) {
  if (!applied_) Apply();
}

}  // namespace gb
