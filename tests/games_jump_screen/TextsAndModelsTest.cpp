// The jump game's own data: its texts exist in all 14 languages and fit their boxes, its models
// load as shipped, and a damaged model is refused with a reason (the screen then draws a plain
// built-in one).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <glm/common.hpp>
#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/sdl/TextRenderer.h"
#include "games/jump/rules/JumpDefs.h"
#include "games/jump/screen/JumpMesh.h"
#include "games/jump/screen/JumpTexts.h"

namespace gb {
namespace {

// Column names looked up in each row of texts.json. A language added here makes the test demand a
// non-empty text for it under every key in kBoxes.
const char* const kLanguages[] = {"CN", "EN", "JP", "KO", "FR", "DE", "RU",
                                  "EL", "VI", "ES", "IT", "TR", "TW", "TH"};

// Parsing runs with exceptions off. A missing file reads as empty text, and empty or malformed
// text gives a discarded value, so the caller's is_array() check fails instead of an exception
// ending the test.
nlohmann::json ReadJson(const std::string& relative) {
  std::ifstream in(std::string(GB_SOURCE_DIR) + "/assets/BuildOut/" + relative, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

// Each text of the game's table in the label it is shown in (box and font from the templates).
struct TextBox {
  std::string_view key;
  // Limits for the measured size, in the pixels Measure returns. A 56 high box at font size 32 has
  // room for one line, since two lines of 32 already need 64.
  float width, height, fontSize;
  bool bold;
};
constexpr TextBox kBoxes[] = {
    {JumpTexts::Boxes, 500, 56, 32, false},  // the larger of the two captions
    {JumpTexts::Hint, 640, 100, 32, true},
    {JumpTexts::NewBest, 280, 52, 28, true},
    {JumpTexts::Home, 288, 88, 36, true},
};

TEST(JumpTexts, EveryTextInEveryLanguageFitsItsBox) {
  const nlohmann::json rows = ReadJson("Jump/Data/texts.json");
  ASSERT_TRUE(rows.is_array());
  // No SDL subsystem is started. The software renderer draws into a memory surface, so the test
  // needs no window or display.
  ASSERT_EQ(SDL_Init(0), 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    // The inner scope ends the text renderer's life before the SDL renderer it was built on is
    // destroyed.
    engine::TextRenderer text(sdl);
    for (const TextBox& box : kBoxes) {
      const nlohmann::json* row = nullptr;
      for (const auto& r : rows) {
        // There is no break, so with duplicate keys the last row wins. The pointer stays valid
        // because rows is not changed afterwards.
        if (r.value("StringKey", "") == box.key) row = &r;
      }
      ASSERT_NE(row, nullptr) << box.key;
      for (const char* lang : kLanguages) {
        SCOPED_TRACE(std::string(box.key) + " " + lang);
        // Must come before the lookup below: operator[] on a const JSON object requires the key to
        // exist.
        ASSERT_TRUE(row->contains(lang));
        const std::string s = (*row)[lang].get<std::string>();
        ASSERT_FALSE(s.empty());
        engine::TextStyle style;
        style.utf8 = s;
        style.language = lang;
        style.size = box.fontSize;
        style.bold = box.bold;
        style.wrap = true;
        const SDL_Point size =
            text.Measure(style, static_cast<int>(box.fontSize), static_cast<int>(box.width));
        EXPECT_LE(size.x, box.width);
        EXPECT_LE(size.y, box.height);
      }
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

TEST(JumpModels, ShippedModelsLoadWithoutFallingBack) {
  engine::SetResourceRoot(GB_SOURCE_DIR "/assets");
  engine::LogCapture log;
  // The fallback is an empty mesh, so a failed load also shows up as a missing part below, not
  // just in the log.
  const Mesh box = LoadMesh("BuildOut/Jump/Fbx/Box033", Mesh{});
  const Mesh piece = LoadMesh("BuildOut/Jump/Fbx/Piece", Mesh{});
  EXPECT_FALSE(log.ContainsError("Jump"));
  ASSERT_NE(box.Part("Body"), nullptr);
  ASSERT_NE(piece.Part("Head"), nullptr);
  EXPECT_EQ(piece.Part("Head")->origin.y, JumpDefs::HeadHeight);
  // The drawn box is the collider's size.
  glm::vec3 lo{1e9f}, hi{-1e9f};
  // The bounds start inverted, so the first vertex replaces both of them.
  for (const glm::vec3& v : box.Part("Body")->vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  EXPECT_FLOAT_EQ(hi.x, JumpDefs::BoxHalf.x);
  EXPECT_FLOAT_EQ(lo.y, -JumpDefs::BoxHalf.y);
  EXPECT_FLOAT_EQ(hi.z, JumpDefs::BoxHalf.z);
}

TEST(JumpModels, DamagedModelsAreRefusedWithAReason) {
  // The strings are all valid JSON, so a refusal comes from ParseMesh and not from the parser.
  // Corner 3, for example, is out of range because three vertices allow 0 to 2.
  const char* const damaged[] = {
      R"([])",
      R"({"parts": []})",
      R"({"parts": [{"name": "A", "vertices": [[0,0,0],[1,0,0],[0,1,0]]}]})",
      R"({"parts": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": [{"corners": [0,1,3]}]}]})",
      R"({"parts": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": [{"corners": [0,1]}]}]})",
      R"({"parts": [{"vertices": [[0,0],[1,0,0],[0,1,0]], "faces": [{"corners": [0,1,2]}]}]})",
      R"({"parts": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]],
                     "faces": [{"corners": [0,1,2], "color": "green"}]}]})",
      R"({"scale": -1, "parts": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]],
                     "faces": [{"corners": [0,1,2]}]}]})",
      // Fields of the wrong kind are damage too, not a type error that ends the program.
      R"({"name": 5, "parts": [{}]})",
      R"({"parts": [{"name": false}]})",
      R"({"parts": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]], "faces": [{"corners": [0,1,2]}],
                     "tint": "yes"}]})",
      R"({"parts": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]],
                     "faces": [{"corners": [0,1,2], "color": 7}]}]})",
  };
  for (const char* text : damaged) {
    // Fresh for each case, so an earlier case's reason cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(ParseMesh(nlohmann::json::parse(text), error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  std::string error;
  auto ok = ParseMesh(nlohmann::json::parse(R"({"parts": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]],
      "faces": [{"corners": [0,1,2], "color": "#FF000080"}]}]})"),
                      error);
  ASSERT_TRUE(ok);
  // The colour text ends with alpha: 80 in hex is 128, half transparent.
  EXPECT_EQ(ok->parts[0].faces[0].color, (engine::Color{255, 0, 0, 128}));
}

TEST(JumpModels, MissingFileFallsBackToTheBuiltInShapeWithALogLine) {
  engine::SetResourceRoot(GB_SOURCE_DIR "/assets");
  engine::LogCapture log;
  const Mesh mesh = LoadMesh("BuildOut/Jump/Fbx/NoSuchModel", BuiltInBox());
  EXPECT_TRUE(log.ContainsError("NoSuchModel"));
  // The name comes from BuiltInBox(), which shows that the given fallback was returned and not an
  // empty mesh.
  EXPECT_EQ(mesh.name, "Box033");
  EXPECT_EQ(mesh.parts.size(), 1u);
}

}  // namespace
}  // namespace gb
