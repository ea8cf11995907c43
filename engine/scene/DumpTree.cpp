#include "engine/scene/DumpTree.h"

#include <string>

#include "engine/scene/Node.h"

namespace engine {
namespace {

nlohmann::json Pair(Vec2 v) {
  return nlohmann::json::array({v.x, v.y});
}

// The path is built on the way down: asking each node for it would walk up to the root every
// time, quadratic in the depth.
nlohmann::json DumpNode(const Node& node, const std::string& path, bool isRoot) {
  nlohmann::json entry = {
      {"name", node.Name()},
      {"path", path},
      {"active", node.IsActiveSelf()},
      {"activeInHierarchy", node.IsActiveInHierarchy()},
      {"position", Pair(node.Position())},
      {"size", Pair(node.Size())},
      {"scale", Pair(node.Scale())},
      {"rotation", node.Rotation()},
      {"opacity", node.Opacity()},
      {"grey", node.Grey()},
  };
  if (node.DrawingOrder()) entry["drawingOrder"] = *node.DrawingOrder();
  if (!node.Tag().empty()) entry["tag"] = node.Tag();
  nlohmann::json components = nlohmann::json::array();
  for (const auto& c : node.Components()) {
    components.push_back(std::string(c->TypeName()));
    c->Describe(entry);
  }
  entry["components"] = std::move(components);
  nlohmann::json children = nlohmann::json::array();
  for (const auto& child : node.Children()) {
    children.push_back(
        DumpNode(*child, isRoot ? child->Name() : path + "/" + child->Name(), false));
  }
  entry["children"] = std::move(children);
  return entry;
}

}  // namespace

nlohmann::json DumpTree(const Node& root) {
  return DumpNode(root, std::string(), true);
}

}  // namespace engine
