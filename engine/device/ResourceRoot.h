#pragma once
// Where the resource store ("BuildOut/...") lives: $GAMEBOX_ASSETS when it holds one, else an
// "assets" folder beside the binary (a build folder), else ../share/gamebox/assets (an install to
// any prefix). The choice is logged once.
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace engine {

std::filesystem::path ResourceRoot();
void SetResourceRoot(const std::filesystem::path& root);

// A logical store path ("BuildOut/Common/Sprites/Button") to a file: the path itself when it has an
// ending and exists, else the first existing of the given endings. Paths that climb out of the root
// ("..") are refused. Empty when nothing exists.
std::filesystem::path ResolveResource(std::string_view logicalPath,
                                      std::initializer_list<std::string_view> endings = {});

}  // namespace engine
