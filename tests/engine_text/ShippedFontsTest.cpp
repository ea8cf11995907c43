// The cut-down fonts the browser build carries must draw every text of every language: a text that
// gains a character, or a table the cutting does not read, shows as a missing glyph here first.
#include "engine/text/ShippedFonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

constexpr const char* kLanguages[] = {"CN", "EN", "JP", "KO", "FR", "DE", "RU",
                                      "EL", "VI", "ES", "IT", "TR", "TW", "TH"};

bool IsLanguage(const std::string& key) {
  for (const char* code : kLanguages)
    if (key == code) return true;
  return false;
}

// Every string kept under a language code, at any depth.
void CollectTexts(const nlohmann::json& node, std::map<std::string, std::set<char32_t>>& out) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if (IsLanguage(key) && value.is_string()) {
        for (char32_t cp : engine::DecodeUtf8(value.get<std::string>())) out[key].insert(cp);
      } else {
        CollectTexts(value, out);
      }
    }
  } else if (node.is_array()) {
    for (const auto& value : node) CollectTexts(value, out);
  }
}

std::map<std::string, std::set<char32_t>> CharactersByLanguage() {
  std::map<std::string, std::set<char32_t>> out;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(GB_SOURCE_DIR) / "assets")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << entry.path();
    CollectTexts(json, out);
  }
  // Scores, counts and times are written with these.
  for (const char* code : kLanguages)
    for (char32_t cp = 0x20; cp < 0x7F; ++cp) out[code].insert(cp);
  // The shaper draws Thai SARA AM as NIKHAHIT and SARA AA, and looks those two up.
  for (auto& [language, codepoints] : out)
    if (codepoints.count(U'\u0E33')) codepoints.insert({U'\u0E4D', U'\u0E32'});
  return out;
}

TEST(ShippedFonts, EveryTextOfEveryLanguageHasAGlyphInTheCutFonts) {
  const fs::path folder = GB_CUT_FONTS_DIR;
  ASSERT_TRUE(fs::exists(folder / ".cut"))
      << "the fonts were not cut: install pyftsubset (scripts/setup.sh) and build again";
  const auto characters = CharactersByLanguage();
  ASSERT_EQ(characters.size(), std::size(kLanguages));
  for (const auto& [language, codepoints] : characters) {
    for (bool bold : {false, true}) {
      const auto chain = engine::ShippedFontChain(language, bold, folder);
      std::u32string missing;
      for (char32_t cp : codepoints) {
        if (cp == ' ' || cp == '\n' || cp == '\r' || cp == '\t') continue;
        if (engine::FaceForCodepoint(chain, cp) < 0) missing.push_back(cp);
      }
      EXPECT_TRUE(missing.empty()) << language << (bold ? " bold" : " regular") << ": no glyph for "
                                   << engine::EncodeUtf8(missing);
    }
  }
}

// A language's own face comes first, as on the desktop, so each CJK script keeps its glyph forms.
TEST(ShippedFonts, ChainsStartWithTheLanguagesOwnFace) {
  const struct {
    const char* language;
    bool bold;
    const char* file;
  } cases[] = {
      {"JP", false, "NotoSansCJKjp-Regular.otf"}, {"TW", true, "NotoSansCJKtc-Bold.otf"},
      {"KO", false, "NotoSansCJKkr-Regular.otf"}, {"CN", false, "NotoSansCJKsc-Regular.otf"},
      {"TH", true, "NotoSansThai-Bold.ttf"},      {"RU", false, "NotoSans-Regular.ttf"},
      {"XX", false, "NotoSans-Regular.ttf"}};
  for (const auto& c : cases) {
    const auto chain = engine::ShippedFontChain(c.language, c.bold, "fonts");
    ASSERT_FALSE(chain.empty()) << c.language;
    EXPECT_EQ(fs::path(chain.front().path).filename(), c.file) << c.language;
  }
}

}  // namespace
