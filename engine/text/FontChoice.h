#pragma once
// Which font draws which language. Each language has a chain of faces: its own face first (so
// Japanese, Korean and both Chinese scripts get their own glyph forms), then fallbacks for the
// characters it lacks (digits inside Thai text, Latin inside CJK text, ...).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontFace {
  std::string path;
  int index = 0;  // face inside a collection (.ttc)
  std::string family;
  friend bool operator==(const FontFace&, const FontFace&) = default;
};

// Faces for a language code ("EN", "CN", "TW", "JP", "KO", "TH", "EL", "RU", "VI", ...), primary
// first. Unknown codes get the Latin chain. Empty only when the machine has no fonts at all.
const std::vector<FontFace>& FontChainForLanguage(std::string_view language, bool bold);

// Finds the language's chains (regular and bold, side by side) on threads of their own, so the
// first text drawn does not wait for fontconfig; a call for a chain still being found waits for
// it. Once per run, once nothing else changes the environment (fontconfig reads it).
void WarmUpFontChains(std::string language);

// Index into the chain of the first face that has a glyph for `cp`, or -1.
int FaceForCodepoint(const std::vector<FontFace>& chain, char32_t cp);

bool FaceHasGlyph(const FontFace& face, char32_t cp);

// Characters of `utf8` that no face of the language's chain can draw (spaces and line breaks are
// never missing).
std::vector<char32_t> MissingGlyphs(std::string_view language, std::string_view utf8);

// Decodes UTF-8; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
