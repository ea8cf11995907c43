// The host's own lines around its stand-in advert: complete and drawable in every language, and
// shown in the player's language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/text/FontChoice.h"
#include "shell/host/HostTexts.h"
#include "ui/localisation/LanguageTable.h"
#include "ui/localisation/Languagetype.h"
#include "ui/localisation/StringDefs.h"

namespace {

using gb::hosttext::Line;

// Checks the host's lines from both ends: the language file as it lies in the source tree, and the
// texts that hosttext hands out for a chosen language. The table of lines and keys links the two,
// so a new line needs an entry here as well as a row in the file. Speak sets the language through
// StringDefs, and TearDown takes that source away again.
const struct {
  Line line;
  std::string_view key;
} kLines[] = {{Line::AdvertBadge, "HostAdvertBadge"},   {Line::AdvertStandIn, "HostAdvertStandIn"},
              {Line::RewardIn, "HostRewardIn"},         {Line::RewardEarned, "HostRewardEarned"},
              {Line::AdvertEndsIn, "HostAdvertEndsIn"}, {Line::Seconds, "HostSeconds"}};

// Reads the source file directly, apart from the resource root, which SetUp points at the build
// tree. A file that cannot be opened gives Parse an empty text.
gb::LanguageTable ReadHostTable() {
  std::ifstream in(std::string(GB_SOURCE_DIR) + "/assets/BuildOut/Common/Data/host_language.json");
  std::stringstream text;
  text << in.rdbuf();
  return gb::LanguageTable::Parse(text.str());
}

class HostTexts : public testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogToStderr(false);
    engine::SetResourceRoot(std::filesystem::path(GB_BINARY_DIR) / "assets");
  }
  void TearDown() override { gb::StringDefs::SetLanguageSource({}); }
  static void Speak(std::string_view code) {
    // The callback keeps a view, not a copy, so the characters must live as long as the source is
    // set. Literals and the language codes do.
    gb::StringDefs::SetLanguageSource([code] { return std::string(code); });
  }
};

TEST_F(HostTexts, EveryLineHasADrawableTextInEveryLanguage) {
  // Has to exist before the table is read, since the complaints logged during parsing are what the
  // next loop reports.
  engine::LogCapture log;
  const gb::LanguageTable table = ReadHostTable();
  for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;  // damaged rows, missing codes
  // Catches a row in the file that no line uses; the key check below catches the opposite case.
  EXPECT_EQ(table.RowCount(), std::size(kLines));
  for (const auto& [line, key] : kLines) {
    ASSERT_TRUE(table.HasKey(key)) << key;
    for (std::string_view code : gb::kLanguageCodes) {
      const std::string text = table.GetString(key, code);
      EXPECT_FALSE(text.empty()) << key << " " << code;
      const std::vector<char32_t> missing = engine::MissingGlyphs(code, text);
      if (!missing.empty())
        ADD_FAILURE() << key << " " << code << ": no glyph for "
                      << engine::EncodeUtf8(std::u32string(missing.begin(), missing.end()));
    }
  }
}

TEST_F(HostTexts, LinesFollowThePlayersLanguage) {
  const gb::LanguageTable table = ReadHostTable();
  for (std::string_view code : gb::kLanguageCodes) {
    Speak(code);
    for (const auto& [line, key] : kLines)
      EXPECT_EQ(gb::hosttext::Get(line), table.GetString(key, code)) << key << " " << code;
  }
}

TEST_F(HostTexts, CountdownsPutTheUnitAfterTheNumber) {
  // English, German and Thai put a space before the unit, Japanese and Korean none, so the spacing
  // has to come from the language and not from the code that joins number and unit.
  const struct {
    std::string_view code;
    Line line;
    int seconds;
    std::string_view shown;
  } cases[] = {{"EN", Line::RewardIn, 3, "Reward in 3 s"},
               {"DE", Line::AdvertEndsIn, 5, "Werbung endet in 5 s"},
               {"JP", Line::RewardIn, 3, "報酬まであと 3秒"},
               {"KO", Line::AdvertEndsIn, 12, "광고 종료까지 12초"},
               {"TH", Line::RewardIn, 1, "รับรางวัลใน 1 วินาที"}};
  for (const auto& c : cases) {
    Speak(c.code);
    EXPECT_EQ(gb::hosttext::WithSeconds(c.line, c.seconds), c.shown) << c.code;
  }
}

}  // namespace
