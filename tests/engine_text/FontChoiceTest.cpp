/*
 * Checks which font faces a language code selects, whether those faces cover sample text, and how
 * UTF-8 is converted. The tests feed literal inputs to the engine's free functions and share no
 * state.
 */
#include "engine/text/FontChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(FontChoice, EachCjkLanguageGetsItsOwnFace) {
  const struct {
    const char* language;
    const char* family;
  } cases[] = {{"CN", "Noto Sans CJK SC"}, {"TW", "Noto Sans CJK TC"}, {"JP", "Noto Sans CJK JP"},
               {"KO", "Noto Sans CJK KR"}, {"TH", "Noto Sans Thai"},   {"EN", "Noto Sans"},
               {"EL", "Noto Sans"},        {"RU", "Noto Sans"},        {"XX", "Noto Sans"}};
  for (const auto& c : cases) {
    const auto& chain = engine::FontChainForLanguage(c.language, false);
    // ASSERT rather than EXPECT, because calling front() on an empty chain would be undefined.
    ASSERT_FALSE(chain.empty()) << c.language;
    EXPECT_EQ(chain.front().family, c.family) << c.language;
  }
}

TEST(FontChoice, SampleTextsOfEveryScriptHaveGlyphs) {
  const struct {
    const char* language;
    const char* text;
  } cases[] = {{"CN", "开始游戏 123"}, {"TW", "開始遊戲"},         {"JP", "ゲームを始める"},
               {"KO", "게임 시작"},    {"TH", "เริ่มเกม 2048"},      {"EL", "Έναρξη παιχνιδιού"},
               {"RU", "Начать игру"},  {"VI", "Bắt đầu trò chơi"}, {"TR", "Oyunu başlat ğış"}};
  for (const auto& c : cases)
    EXPECT_TRUE(engine::MissingGlyphs(c.language, c.text).empty()) << c.language;
}

TEST(FontChoice, Utf8RoundTripAndInvalidBytes) {
  std::string text = "aé漢😀";
  EXPECT_EQ(engine::EncodeUtf8(engine::DecodeUtf8(text)), text);
  // The byte 0xFF never occurs in UTF-8, so it decodes to the replacement character instead of
  // vanishing.
  EXPECT_EQ(engine::DecodeUtf8("a\xff").back(), U'\uFFFD');
  // 0xE6 opens a three-byte sequence whose last byte is missing, so "a" plus one replacement makes
  // two code points.
  EXPECT_EQ(engine::DecodeUtf8("\xe6\xbc").size(), 2u);  // truncated sequence
}

}  // namespace
