#pragma once
// The tree as JSON for end-to-end assertions. Each node:
//   {"name", "path" (from the dumped node; "" for itself, so root.Find(path) finds it), "active",
//    "activeInHierarchy", "position": [x, y], "size": [w, h], "scale": [x, y], "rotation",
//    "opacity", "grey", "components": ["Label", ...], component state ("text", "interactable",
//    "isOn", "texture", ...), "children": [...]}
#include <nlohmann/json.hpp>

namespace engine {

class Node;

nlohmann::json DumpTree(const Node& root);

}  // namespace engine
