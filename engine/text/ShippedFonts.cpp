/*
 * Turns a language's family list into font faces by looking each family up in a constant table of
 * file names and joining the name to the folder. The disk is not touched, so a face may name a
 * file that is not there.
 */
#include "engine/text/ShippedFonts.h"

#include <string>

#include "engine/text/FontFamilies.h"

namespace engine {
namespace {

struct ShippedFamily {
  std::string_view family;
  std::string_view regular;
  std::string_view bold;
};

// The names tools/fonts/cut_fonts.py writes.
constexpr ShippedFamily kShipped[] = {
    {"Noto Sans", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"Noto Sans Thai", "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf"},
    {"Noto Sans CJK SC", "NotoSansCJKsc-Regular.otf", "NotoSansCJKsc-Bold.otf"},
    {"Noto Sans CJK TC", "NotoSansCJKtc-Regular.otf", "NotoSansCJKtc-Bold.otf"},
    {"Noto Sans CJK JP", "NotoSansCJKjp-Regular.otf", "NotoSansCJKjp-Bold.otf"},
    {"Noto Sans CJK KR", "NotoSansCJKkr-Regular.otf", "NotoSansCJKkr-Bold.otf"},
};

}  // namespace

// The match is exact, and the view returned points at a string literal, so it stays valid for the
// whole run.
std::string_view ShippedFontFile(std::string_view family, bool bold) {
  for (const auto& shipped : kShipped)
    if (shipped.family == family) return bold ? shipped.bold : shipped.regular;
  return {};
}

std::vector<FontFace> ShippedFontChain(std::string_view language, bool bold,
                                       const std::filesystem::path& folder) {
  std::vector<FontFace> chain;
  for (std::string_view family : FontFamiliesForLanguage(language)) {
    const std::string_view file = ShippedFontFile(family, bold);
    // Noto Sans Symbols, Noto Sans Symbols 2 and DejaVu Sans have no row in the table and drop out
    // here.
    if (file.empty()) continue;
    FontFace face{(folder / file).string(), 0, std::string(family)};
    bool seen = false;
    // "EN" lists Noto Sans both as its own family and as a fallback; keeping the first one leaves
    // the primary face in front.
    for (const auto& f : chain) seen = seen || f == face;
    if (!seen) chain.push_back(std::move(face));
  }
  return chain;
}

}  // namespace engine
