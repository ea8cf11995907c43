/*
 * Builds logical resource paths from module, kind and asset name, and strips their endings again
 * for the store. Both directions use the same ending constants, so a new ending must also join the
 * list in StorePath.
 */
#include "resources/ResourceType.h"

namespace gb {
namespace {

constexpr std::string_view kTemplateEnding = ".json";
constexpr std::string_view kContainerEnding = ".asset";
constexpr std::string_view kMaterialEnding = ".mat";

}  // namespace

std::string_view ResourceTypeName(ResourceType type) {
  switch (type) {
    case ResourceType::None:
      return "None";
    case ResourceType::Template:
      return "Template";
    case ResourceType::Texture:
      return "Texture";
    case ResourceType::Sprite:
      return "Sprite";
    case ResourceType::Sound:
      return "Sound";
    case ResourceType::Font:
      return "Font";
    case ResourceType::Material:
      return "Material";
  }
  // Reached only by a value outside the enumerators.
  return "None";
}

std::string_view ResourceEnding(ResourceType type) {
  switch (type) {
    case ResourceType::Template:
      return kTemplateEnding;
    case ResourceType::Material:
      return kMaterialEnding;
    // None lands here too and gets the container ending.
    default:
      return kContainerEnding;
  }
}

// For example, "Common", "X" and Template give "BuildOut/Common/Templates/X.json".
std::string RealPath(std::string_view moduleName, std::string_view assetPath, ResourceType type) {
  std::string path = "BuildOut/";
  path += moduleName;
  path += '/';
  path += ResourceTypeName(type);
  path += "s/";
  path += assetPath;
  path += ResourceEnding(type);
  return path;
}

std::string StorePath(std::string_view logicalPath) {
  // At most one ending is removed: "X.json.asset" becomes "X.json". A path without a known ending
  // is returned unchanged.
  for (auto ending : {kTemplateEnding, kContainerEnding, kMaterialEnding}) {
    if (logicalPath.ends_with(ending))
      return std::string(logicalPath.substr(0, logicalPath.size() - ending.size()));
  }
  return std::string(logicalPath);
}

}  // namespace gb
