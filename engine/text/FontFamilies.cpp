/*
 * Looks up a language code in a small constant table for its own font family and puts that family
 * in front of a fixed list of fallbacks.
 */
#include "engine/text/FontFamilies.h"

namespace engine {
namespace {

struct OwnFamily {
  std::string_view language;
  std::string_view family;
};

// Languages not listed are drawn with Noto Sans (Latin, Greek, Cyrillic, Vietnamese).
constexpr OwnFamily kOwnFamilies[] = {{"CN", "Noto Sans CJK SC"},
                                      {"TW", "Noto Sans CJK TC"},
                                      {"JP", "Noto Sans CJK JP"},
                                      {"KO", "Noto Sans CJK KR"},
                                      {"TH", "Noto Sans Thai"}};

}  // namespace

std::string_view PrimaryFontFamily(std::string_view language) {
  for (const auto& own : kOwnFamilies)
    if (own.language == language) return own.family;
  return "Noto Sans";
}

std::vector<std::string_view> FontFamiliesForLanguage(std::string_view language) {
  // The own family can come twice: "CN" gives Noto Sans CJK SC at positions 0 and 2.
  // ShippedFontChain drops such repeats.
  return {PrimaryFontFamily(language), "Noto Sans",           "Noto Sans CJK SC", "Noto Sans Thai",
          "Noto Sans Symbols",         "Noto Sans Symbols 2", "DejaVu Sans"};
}

}  // namespace engine
