// Fonts in a page: no fontconfig, the faces ship with the page's data under fonts/ (cut down to
// the glyphs the program's texts use). A face missing from the data is left out of its chains.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>
#include <memory>

#include "engine/base/Log.h"
#include "engine/text/FontChoice.h"
#include "engine/text/ShippedFonts.h"

namespace engine {
namespace {

const std::filesystem::path kFontDir = "/fonts";

// The language's chain of the shipped faces that are in the page's data; a bold face missing
// from it is stood in for by the regular one.
std::vector<FontFace> BuildChain(std::string_view language, bool bold) {
  std::vector<FontFace> chain;
  const auto regular = ShippedFontChain(language, false, kFontDir);
  const auto wanted = ShippedFontChain(language, bold, kFontDir);
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    for (const FontFace* face : {&wanted[i], &regular[i]}) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(face->path, ec)) continue;
      chain.push_back(*face);
      break;
    }
  }
  if (chain.empty())
    LogError("no font in " + kFontDir.string() + " for language " + std::string(language));
  return chain;
}

FT_Library FreeType() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) LogError("cannot start FreeType: no text can be measured");
    return l;
  }();
  return library;
}

// Each face is opened once and kept: asking whether it has a glyph is a table lookup then.
FT_Face OpenedFace(const FontFace& face) {
  static std::map<std::string, FT_Face> faces;
  auto it = faces.find(face.path);
  if (it != faces.end()) return it->second;
  FT_Face opened = nullptr;
  if (!FreeType() || FT_New_Face(FreeType(), face.path.c_str(), face.index, &opened) != 0) {
    LogError("cannot read font " + face.path);
    opened = nullptr;
  }
  faces.emplace(face.path, opened);
  return opened;
}

}  // namespace

const std::vector<FontFace>& FontChainForLanguage(std::string_view language, bool bold) {
  static std::map<std::pair<std::string, bool>, std::vector<FontFace>> chains;
  auto key = std::make_pair(std::string(language), bold);
  auto it = chains.find(key);
  if (it == chains.end()) it = chains.emplace(key, BuildChain(language, bold)).first;
  return it->second;
}

// Nothing to find ahead of time: the chains are a few file checks.
void WarmUpFontChains(std::string) {}

bool FaceHasGlyph(const FontFace& face, char32_t cp) {
  FT_Face opened = OpenedFace(face);
  return opened && FT_Get_Char_Index(opened, static_cast<FT_ULong>(cp)) != 0;
}

}  // namespace engine
