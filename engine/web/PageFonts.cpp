// Fonts in a page: no fontconfig, the faces ship with the page's data under fonts/ (cut down to
// the glyphs the program's texts use). A face missing from the data is left out of its chains.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>
#include <memory>

#include "engine/base/Log.h"
#include "engine/text/FontChoice.h"

namespace engine {
namespace {

const std::filesystem::path kFontDir = "/fonts";

// The file of each family the desktop asks fontconfig for, regular and bold.
struct PageFace {
  const char* family;
  const char* regular;
  const char* bold;
};

constexpr PageFace kFaces[] = {
    {"Noto Sans", "Sans-Regular.ttf", "Sans-Bold.ttf"},
    {"Noto Sans Thai", "Thai-Regular.ttf", "Thai-Bold.ttf"},
    {"Noto Sans CJK SC", "CJK-SC-Regular.otf", "CJK-SC-Bold.otf"},
    {"Noto Sans CJK TC", "CJK-TC-Regular.otf", "CJK-TC-Bold.otf"},
    {"Noto Sans CJK JP", "CJK-JP-Regular.otf", "CJK-JP-Bold.otf"},
    {"Noto Sans CJK KR", "CJK-KR-Regular.otf", "CJK-KR-Bold.otf"},
};

const char* PrimaryFamily(std::string_view language) {
  if (language == "CN") return "Noto Sans CJK SC";
  if (language == "TW") return "Noto Sans CJK TC";
  if (language == "JP") return "Noto Sans CJK JP";
  if (language == "KO") return "Noto Sans CJK KR";
  if (language == "TH") return "Noto Sans Thai";
  return "Noto Sans";
}

std::optional<FontFace> PageFaceOf(const char* family, bool bold) {
  for (const PageFace& f : kFaces) {
    if (std::string_view(f.family) != family) continue;
    for (const char* file : {bold ? f.bold : f.regular, f.regular}) {
      std::error_code ec;
      if (std::filesystem::is_regular_file(kFontDir / file, ec))
        return FontFace{(kFontDir / file).string(), 0, family};
    }
  }
  return std::nullopt;
}

std::vector<FontFace> BuildChain(std::string_view language, bool bold) {
  std::vector<FontFace> chain;
  for (const char* family : {PrimaryFamily(language), "Noto Sans", "Noto Sans CJK SC",
                             "Noto Sans Thai", "Noto Sans CJK JP"}) {
    auto face = PageFaceOf(family, bold);
    if (!face) continue;
    bool seen = false;
    for (const auto& f : chain) seen = seen || f.path == face->path;
    if (!seen) chain.push_back(*face);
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
