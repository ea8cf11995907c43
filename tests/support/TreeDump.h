#pragma once
// Reading the node trees that `gamebox --dump-tree` writes, for end-to-end tests.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace e2e {

// The dumped node whose "path" is `path`, searched from `node` down; null when none.
inline const nlohmann::json* FindPath(const nlohmann::json& node, const std::string& path) {
  if (node.value("path", "") == path) return &node;
  if (!node.contains("children")) return nullptr;
  for (const auto& child : node.at("children")) {
    if (const auto* found = FindPath(child, path)) return found;
  }
  return nullptr;
}

// The dump in `file`; a discarded value when it cannot be read or parsed.
inline nlohmann::json ReadTree(const std::string& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace e2e
