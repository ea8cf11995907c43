// Templates: a tree, or {"root": tree, "lib": {"Module/Path": tree, ...}} whose trees include one
// another, builds into a node tree within the depth and size limits (or is refused with a line),
// and the tree dump of what was built gives every node its path from the root.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/scene/DestroyQueue.h"
#include "engine/scene/DumpTree.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "fuzz/FuzzSupport.h"
#include "ui/manager/UIComponentTypes.h"

namespace {

using nlohmann::json;

int Depth(const engine::Node& node) {
  int deepest = 0;
  for (const auto& child : node.Children()) deepest = std::max(deepest, 1 + Depth(*child));
  return deepest;
}

std::size_t Count(const engine::Node& node) {
  std::size_t n = 1;
  for (const auto& child : node.Children()) n += Count(*child);
  return n;
}

// The dump describes the tree as it is: each entry's path is its node's path from the root.
void CheckDump(const engine::Node& root, const engine::Node& node, const json& entry) {
  GB_FUZZ_CHECK(entry["path"].get<std::string>() == node.PathFrom(root));
  GB_FUZZ_CHECK(entry["children"].size() == node.ChildCount());
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    CheckDump(root, *node.Children()[i], entry["children"][i]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  static const bool registered = [] {
    gb::UIComponentTypes::Register();
    return true;
  }();
  (void)registered;
  const json doc = json::parse(gb::fuzz::Text(data, size), nullptr, false);
  if (doc.is_discarded()) return 0;
  const bool library = doc.is_object() && doc.contains("root") && doc.contains("lib");
  const json& tree = library ? doc["root"] : doc;
  std::map<std::string, json, std::less<>> templates;
  if (library && doc["lib"].is_object()) {
    for (const auto& [name, entry] : doc["lib"].items()) templates[name] = entry;
  }
  engine::TemplateContext context;
  context.source = "Fuzz/Root";
  context.loadTemplate = [&templates](std::string_view ref) -> std::optional<json> {
    const auto it = templates.find(ref);
    if (it == templates.end()) return std::nullopt;
    return it->second;
  };
  {
    std::unique_ptr<engine::Node> root = engine::InstantiateTemplate(tree, context);
    if (root) {
      GB_FUZZ_CHECK(Depth(*root) <= engine::kMaxTemplateNodeDepth);
      GB_FUZZ_CHECK(Count(*root) <= std::size_t{engine::kMaxTemplateNodes} + 1);
      CheckDump(*root, *root, engine::DumpTree(*root));
    }
  }
  engine::FlushDestroyed();
  return 0;
}
