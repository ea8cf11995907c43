/*
 * Reads a JSON tree dump into a flat list of nodes and answers lookups over it. Load parses the
 * text and walks each root depth first; Walk turns local positions and scales into design-space
 * ones, going through the camera for nodes below one. The lookups scan the list and return copies
 * whose json pointers still refer to the dump, so the dump must outlive them.
 */
#include "ScreenDump.h"

#include <fstream>

namespace gb::block::e2e {
namespace {

Point Pair(const nlohmann::json& node, const char* key, Point fallback) {
  if (!node.contains(key)) return fallback;
  const auto& v = node.at(key);
  return {v.at(0).get<float>(), v.at(1).get<float>()};
}

// Matches whole path segments: "GameItem" fits "UIRoot/GameAnchor/GameItem" but not
// "UIRoot/BigGameItem".
bool EndsWith(const std::string& path, std::string_view suffix) {
  if (suffix.size() > path.size()) return false;
  if (path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

}  // namespace

std::optional<ScreenDump> ScreenDump::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  ScreenDump dump;
  try {
    dump.json_ = nlohmann::json::parse(in);
  } catch (...) {
    return std::nullopt;
  }
  // This runs outside the try, so a document without "roots" throws out of Load instead of giving
  // nullopt.
  for (const auto& root : dump.json_.at("roots")) dump.Walk(root, -1);
  return dump;
}

void ScreenDump::Walk(const nlohmann::json& node, int parentIndex) {
  // An inactive node takes its whole subtree with it; a missing flag counts as active.
  if (!node.value("activeInHierarchy", true)) return;
  const bool root = parentIndex < 0;
  const DumpNode parent = root ? DumpNode{} : nodes_[static_cast<std::size_t>(parentIndex)];
  DumpNode self;
  self.parent = parentIndex;
  self.index = static_cast<int>(nodes_.size());
  self.json = &node;
  self.path = node.value("path", std::string());
  const Point pos = Pair(node, "position", {0, 0});
  const Point scale = Pair(node, "scale", {1, 1});
  if (root) {
    self.design = pos;
    self.world = pos;
  } else if (parent.inWorld) {
    self.inWorld = true;
    self.world = {parent.world.x + parent.scale.x * pos.x, parent.world.y + parent.scale.y * pos.y};
    self.design = WorldToDesign(self.world);
  } else {
    self.design = {parent.design.x + parent.scale.x * pos.x,
                   parent.design.y + parent.scale.y * pos.y};
    self.world = self.design;
  }
  self.scale = root ? scale : Point{parent.scale.x * scale.x, parent.scale.y * scale.y};
  if (node.contains("orthographicSize")) {
    // A camera: its children live in world units around its position.
    camera_ = pos;
    // A size of 10 gives 66.7, so a node one world unit right of the camera gets design x 66.7.
    unitsPerWorld_ = (1334.0f / 2) / node.at("orthographicSize").get<float>();
    self.inWorld = true;
    self.world = {0, 0};
    self.scale = {1, 1};
  }
  // Stored before the children are walked, since they read their parent from nodes_ by this index;
  // this also gives the list its tree order.
  nodes_.push_back(self);
  if (!node.contains("children")) return;
  for (const auto& child : node.at("children")) Walk(child, self.index);
}

Point ScreenDump::WorldToDesign(Point world) const {
  return {(world.x - camera_.x) * unitsPerWorld_, (world.y - camera_.y) * unitsPerWorld_};
}

std::vector<DumpNode> ScreenDump::All(std::string_view suffix) const {
  std::vector<DumpNode> found;
  for (const DumpNode& n : nodes_) {
    if (EndsWith(n.path, suffix)) found.push_back(n);
  }
  return found;
}

std::optional<DumpNode> ScreenDump::First(std::string_view suffix) const {
  for (const DumpNode& n : nodes_) {
    if (EndsWith(n.path, suffix)) return n;
  }
  return std::nullopt;
}

std::vector<DumpNode> ScreenDump::Children(const DumpNode& parent) const {
  std::vector<DumpNode> found;
  for (const DumpNode& n : nodes_) {
    if (n.parent == parent.index) found.push_back(n);
  }
  return found;
}

}  // namespace gb::block::e2e
