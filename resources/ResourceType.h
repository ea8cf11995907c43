#pragma once
// Kinds of resources, and the logical layout every caller relies on:
//   "BuildOut/" + module + "/" + kind name + "s/" + asset path + the kind's ending
// ("BuildOut/Tetris/Sprites/Block/0.asset"). The ending is dropped again before the store is
// asked: the store is addressed without endings and finds the file itself.
#include <string>
#include <string_view>

namespace gb {

enum class ResourceType {
  None = 0,
  Template = 1,
  Texture = 2,
  Sprite = 3,
  Sound = 4,
  Font = 5,
  Material = 6
};

std::string_view ResourceTypeName(ResourceType type);  // "Template", "Sprite", ...
// Templates ".json", materials ".mat", the containers (textures, sprites, sounds, fonts) ".asset".
std::string_view ResourceEnding(ResourceType type);

std::string RealPath(std::string_view moduleName, std::string_view assetPath, ResourceType type);
// The logical path without its kind's ending: what the store is asked for.
std::string StorePath(std::string_view logicalPath);

}  // namespace gb
