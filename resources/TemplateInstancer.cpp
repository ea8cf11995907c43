/*
 * Turns a loaded template asset into a node tree. Nested references go through a callback that
 * maps each one to a store path and loads it from the same store.
 */
#include "resources/TemplateInstancer.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace gb {

std::string TemplateStorePath(const std::string& ref) {
  // Splits at the first slash only: "Common/UI/AlertMiniMsg" gives
  // "BuildOut/Common/Templates/UI/AlertMiniMsg". A reference without a slash gives an empty path,
  // which the loader below reports as no template.
  auto slash = ref.find('/');
  if (slash == std::string::npos) return {};
  return "BuildOut/" + ref.substr(0, slash) + "/Templates/" + ref.substr(slash + 1);
}

std::unique_ptr<engine::Node> InstantiateTemplateAsset(const AssetPtr& asset,
                                                       ResourceHandler& store) {
  const auto* found = dynamic_cast<const TemplateAsset*>(asset.get());
  if (!found) return nullptr;
  engine::TemplateContext context;
  context.source = found->ref;
  context.loadTemplate = [&store](std::string_view ref) -> std::optional<nlohmann::json> {
    std::string path = TemplateStorePath(std::string(ref));
    if (path.empty()) return std::nullopt;
    AssetPtr loaded = store.Load(path, ResourceType::Template);
    const auto* nested = dynamic_cast<const TemplateAsset*>(loaded.get());
    if (!nested) return std::nullopt;
    return nested->tree;
  };
  return engine::InstantiateTemplate(found->tree, context);
}

}  // namespace gb
