#pragma once
// The fonts the program carries for machines that have none to offer (a browser): the families of
// FontFamiliesForLanguage, cut down by tools/fonts/cut_fonts.py to the characters the box shows.
// The desktop build writes them into one folder (CMake's GAMEBOX_CUT_FONTS_DIR, build/fonts); the
// web build carries that folder as /fonts in the page's file system.
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/text/FontChoice.h"

namespace engine {

// The file of `family` in the folder ("NotoSansCJKjp-Bold.otf"), or empty when none ships.
std::string_view ShippedFontFile(std::string_view family, bool bold);

// The language's chain made of the shipped files in `folder`, primary first; families that do not
// ship are left out. Files are not opened here.
std::vector<FontFace> ShippedFontChain(std::string_view language, bool bold,
                                       const std::filesystem::path& folder);

}  // namespace engine
