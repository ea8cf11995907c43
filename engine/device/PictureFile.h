#pragma once
// The file behind a picture's store path, shared by the renderer's texture cache and by anything
// that checks what a screen shows without drawing it.
#include <filesystem>
#include <string_view>

namespace engine {

// The picture's file (".svg" preferred to ".png"), or empty after the error line
// "picture not found: <path>".
std::filesystem::path FindPicture(std::string_view logicalPath);

}  // namespace engine
