#pragma once
// Which font families draw which language, on every platform: the desktop finds them through
// fontconfig (FontChoice.cpp), a browser in the fonts that ship with the page (ShippedFonts.h).
#include <string_view>
#include <vector>

namespace engine {

// The language's own family ("JP" -> "Noto Sans CJK JP"), so each CJK script keeps its glyph
// forms; unknown codes get the Latin one.
std::string_view PrimaryFontFamily(std::string_view language);

// The families of a language's chain, primary first, whether the machine has them or not.
std::vector<std::string_view> FontFamiliesForLanguage(std::string_view language);

}  // namespace engine
