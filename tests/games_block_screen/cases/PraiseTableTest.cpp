/*
 * Reads the shipped praise table and checks it against the fixed lists of words and languages
 * below.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/text/FontChoice.h"

namespace {

// Every praise word exists in every language and can be drawn in that language's font.
TEST(BlockPraiseTable, EveryWordInEveryLanguageWithGlyphs) {
  std::ifstream in(GB_SOURCE_DIR "/assets/BuildOut/Tetris/Data/praise.json");
  ASSERT_TRUE(in);
  const nlohmann::json rows = nlohmann::json::parse(in);
  const char* words[] = {"Good", "Great", "Perfect", "Unbelievable", "Amazing"};
  const char* languages[] = {"CN", "EN", "JP", "KO", "FR", "DE", "RU",
                             "EL", "VI", "ES", "IT", "TR", "TW", "TH"};
  // With equal counts and every word found below, each word has exactly one row and no other row
  // exists.
  ASSERT_EQ(rows.size(), std::size(words));
  for (const char* word : words) {
    auto row = std::find_if(rows.begin(), rows.end(), [&](const nlohmann::json& r) {
      return r.value("StringKey", "") == word;
    });
    ASSERT_NE(row, rows.end()) << word;
    for (const char* language : languages) {
      // A missing language column reads as an empty text, so it fails the next check with the word
      // and language named instead of throwing.
      const std::string text = row->value(language, "");
      EXPECT_FALSE(text.empty()) << word << " " << language;
      EXPECT_TRUE(engine::MissingGlyphs(language, text).empty()) << word << " " << language;
    }
  }
}

}  // namespace
