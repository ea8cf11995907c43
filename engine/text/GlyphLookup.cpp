// The half of the font choice that is the same wherever the faces come from: which face of a
// chain draws a character, and UTF-8.
#include <string>
#include <vector>

#include "engine/text/FontChoice.h"

namespace engine {
namespace {

// The ideographic space U+3000 is not in this set, so MissingGlyphs reports it when no face has
// it.
bool IsWhitespace(char32_t cp) {
  return cp == ' ' || cp == '\n' || cp == '\r' || cp == '\t';
}

}  // namespace

int FaceForCodepoint(const std::vector<FontFace>& chain, char32_t cp) {
  for (std::size_t i = 0; i < chain.size(); ++i)
    if (FaceHasGlyph(chain[i], cp)) return static_cast<int>(i);
  return -1;
}

std::vector<char32_t> MissingGlyphs(std::string_view language, std::string_view utf8) {
  // Only the regular chain is asked, so a glyph that just the bold faces lack is not reported.
  const auto& chain = FontChainForLanguage(language, false);
  std::vector<char32_t> missing;
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (IsWhitespace(cp)) continue;
    // Characters are listed in text order, once per occurrence, so a repeated one is repeated here
    // too.
    if (FaceForCodepoint(chain, cp) < 0) missing.push_back(cp);
  }
  return missing;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length: 0xE3 >> 4 is 0xE, so 3 bytes. A stray
    // continuation byte matches no pattern and gets 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // The length check comes before the loop below reads the following bytes, so a sequence cut
    // off by the end of the text is never read past it.
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Strips the length bits; each following byte then adds six. E3 81 82 goes 0x3, 0xC1, 0x3042.
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool valid = true;
    for (int k = 1; k < len; ++k) {
      auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((cc >> 6) != 0x2) valid = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(valid ? cp : 0xFFFD);
    // After a bad sequence only the lead byte is skipped, so E3 41 42 yields U+FFFD, "A", "B" and
    // no good character is swallowed.
    i += valid ? static_cast<std::size_t>(len) : 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      // U+3042 becomes E3 81 82: the top four bits go in the lead byte, then six bits in each of
      // the two others.
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace engine
