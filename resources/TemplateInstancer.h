#pragma once
// New node trees from template assets; nested "Module/Path" templates are read from the same
// store, at once.
#include <memory>
#include <string>

#include "resources/Assets.h"
#include "resources/ResourceHandler.h"

namespace gb {

// Null when `asset` is not a template.
std::unique_ptr<engine::Node> InstantiateTemplateAsset(const AssetPtr& asset,
                                                       ResourceHandler& store);

// "Module/Path" -> "BuildOut/Module/Templates/Path".
std::string TemplateStorePath(const std::string& ref);

}  // namespace gb
