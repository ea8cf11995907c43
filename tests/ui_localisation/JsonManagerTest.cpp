// Lookups in the two tables, and what a damaged data file leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/StringDefs.h"

namespace gb {
namespace {

// The fixtures are damaged on purpose; their complaints are checked through LogCapture.
class QuietLog : public testing::Test {
 protected:
  // The switch is a free function and not fixture state, so it outlives the test object; TearDown
  // has to turn the output back on for whatever test runs next in the process.
  void SetUp() override { engine::SetLogToStderr(false); }
  void TearDown() override { engine::SetLogToStderr(true); }
};
using JsonManagerText = QuietLog;
using JsonManagerGuide = QuietLog;
using StringDefsText = QuietLog;

// "Twice" has two rows, to show which one wins, and "OnlyFrench" has no English, so the fallback
// to English finds nothing there. No row has JP or KO, which makes loading this table log
// complaints of its own.
constexpr const char* kTexts = R"([
  {"StringKey": "Start", "CN": "开始游戏", "EN": "Start", "FR": "Jouer"},
  {"StringKey": "Twice", "EN": "first row", "FR": "première"},
  {"StringKey": "Twice", "EN": "second row", "FR": "seconde"},
  {"StringKey": "OnlyFrench", "FR": "Seulement"}
])";

// The table belongs to the class and not to an object, so a test loads its own copy first instead
// of relying on what an earlier test left.
TEST_F(JsonManagerText, FindsTheTextOfTheFirstRowWithTheKey) {
  JsonManager::LoadLanguageTable(kTexts);
  EXPECT_EQ(JsonManager::GetString("Start", "EN"), "Start");
  EXPECT_EQ(JsonManager::GetString("Start", "CN"), "开始游戏");
  // The two "Twice" rows differ in French, "première" against "seconde", so this line tells
  // first-row-wins from last-row-wins.
  EXPECT_EQ(JsonManager::GetString("Twice", "FR"), "première");
}

TEST_F(JsonManagerText, MissingTextsAreShownAsSuch) {
  JsonManager::LoadLanguageTable(kTexts);
  // A lookup tries the language asked for, then English, then builds an error text from prefix,
  // key, a space, a colon and the code. "OnlyFrench" in JP therefore ends in the error text: the
  // French it does have is not used as a substitute.
  const struct {
    const char* key;
    const char* country;
    const char* expected;
  } cases[] = {
      {"Nowhere", "FR", "翻译错误:Nowhere :FR"},
      {"", "EN", "翻译错误: :EN"},
      {"start", "EN", "翻译错误:start :EN"},  // keys are case-sensitive
      {"Start", "JP", "Start"},               // the row lacks the language: English instead
      {"Start", "xx", "Start"},               // a stored code that is no language
      {"OnlyFrench", "JP", "翻译错误:OnlyFrench :JP"},
  };
  // The capture starts after the load, because rows lacking languages are reported while loading
  // and those lines would spoil the check that lookups log nothing.
  engine::LogCapture log;
  for (const auto& c : cases)
    EXPECT_EQ(JsonManager::GetString(c.key, c.country), c.expected) << c.key << " " << c.country;
  EXPECT_TRUE(log.Lines().empty()) << "lookups never log";
}

TEST_F(JsonManagerText, DamagedFilesLeaveAnEmptyTableAndAnErrorLine) {
  // The last two are valid JSON and still refused: the table must be an array, and an array
  // without rows counts as a failed load too.
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"truncated", R"([{"StringKey": "Start", "EN": "Start")"},
      {"not JSON", "StringKey,EN\nStart,Start"},
      {"empty", ""},
      {"an object, not rows", R"({"StringKey": "Start", "EN": "Start"})"},
      {"no rows", "[]"},
  };
  for (const auto& c : cases) {
    // A good table is loaded again in each round. Otherwise the first failure would leave the
    // table empty and the later cases would pass without having emptied anything.
    JsonManager::LoadLanguageTable(kTexts);
    engine::LogCapture log;
    EXPECT_FALSE(JsonManager::LoadLanguageTable(c.text)) << c.what;
    EXPECT_EQ(log.Lines().size(), 1u) << c.what;
    EXPECT_TRUE(log.ContainsError("language table")) << c.what;
    EXPECT_EQ(JsonManager::GetString("Start", "EN"), "翻译错误:Start :EN") << c.what;
  }
}

TEST_F(JsonManagerText, BadRowsAreSkippedAndNamed) {
  engine::LogCapture log;
  // Rows are counted from 0: a bare string, an object without a key and a numeric key are dropped
  // as rows 0 to 2. The fourth row has a usable key and is kept, although its French is not text.
  JsonManager::LoadLanguageTable(R"([
    "Start", {"EN": "no key"}, {"StringKey": 7, "EN": "numeric key"},
    {"StringKey": "Start", "EN": "Start", "FR": 12}
  ])");
  EXPECT_EQ(JsonManager::GetString("Start", "EN"), "Start");
  EXPECT_EQ(JsonManager::GetString("Start", "FR"), "Start");  // a number is no text
  EXPECT_TRUE(log.ContainsError("row 0"));
  EXPECT_TRUE(log.ContainsError("row 1"));
  EXPECT_TRUE(log.ContainsError("row 2"));
  // A kept row is reported by key instead of row number, with the languages it lacks. FR is listed
  // because the value 12 counts as missing, just as the absent CN, JP and KO do.
  EXPECT_TRUE(log.ContainsError("\"Start\" has no text for CN JP KO FR"));
}

TEST_F(JsonManagerText, AMissingFileEmptiesTheTable) {
  JsonManager::LoadLanguageTable(kTexts);
  engine::LogCapture log;
  // An unopenable file ends like a damaged one: false, an error naming the path, and the texts of
  // the earlier load gone.
  EXPECT_FALSE(JsonManager::LoadLanguageFile("/nonexistent/language.json"));
  EXPECT_TRUE(log.ContainsError("/nonexistent/language.json"));
  EXPECT_EQ(JsonManager::GetString("Start", "EN"), "翻译错误:Start :EN");
}

TEST_F(StringDefsText, FollowsTheLanguageSourceOnEveryLookup) {
  JsonManager::LoadLanguageTable(kTexts);
  std::string current = "FR";
  // The lambda refers to the local variable, so changing it takes effect at the next lookup
  // without setting the source again.
  StringDefs::SetLanguageSource([&] { return current; });
  EXPECT_EQ(StringDefs::GetString("Start"), "Jouer");
  current = "CN";
  EXPECT_EQ(StringDefs::GetString("Start"), "开始游戏");
  current = "";  // "CurLanguage" not stored yet
  EXPECT_EQ(StringDefs::GetString("Start"), "Start");
  // The stored lambda must go before "current" leaves scope, or a later lookup would read a dead
  // string. Without a source the language is English.
  StringDefs::SetLanguageSource(nullptr);
  EXPECT_EQ(StringDefs::CurrentLanguage(), "EN");
  EXPECT_EQ(StringDefs::GetString("Nowhere"), "翻译错误:Nowhere :EN");
}

// Step 0 of the first entry uses plain numbers; step 1 writes its numbers as text, with padding ("
// -0.5 ") and an exponent ("1e2"). The second "Klotski" entry tests shadowing, and the
// "NumberGame" steps leave out most fields.
constexpr const char* kGuides = R"([
  {"GameName": "Klotski",
   "0": {"Rect": [168, 252, 344, 176], "Text": {"Text": "KlotskiGuide1", "Pos": [0, 460]},
         "Finger": {"Pos": [110, 210], "EndPos": [110, 210], "scale": 1.5}},
   "1": {"Rect": ["84", " -0.5 ", "176", "680"], "Text": {"Text": "", "Pos": ["1e2", "-3"]},
         "Finger": {"Pos": ["10", "20"], "EndPos": ["10", "300"], "scale": "0.75"}}},
  {"GameName": "Klotski", "0": {"Rect": [9, 9, 9, 9]}},
  {"GameName": "NumberGame", "0": {"Text": {"Text": "tipMessage1"}},
                              "1": {"Finger": {"Pos": [5, 6]}}}
])";

TEST_F(JsonManagerGuide, ReadsAStepWrittenWithNumbers) {
  JsonManager::LoadGuideTable(kGuides);
  const GuideConfigInfo info = JsonManager::GetGuideInfo(GameType::Klotski, 0);
  EXPECT_EQ(info.GuideStep, 0);
  // "Rect" is x, y, width, height: 168 and 252 become the position, 344 and 176 the size.
  EXPECT_EQ(info.RectPos, (engine::Vec2{168, 252}));
  EXPECT_FLOAT_EQ(info.Width, 344);
  EXPECT_FLOAT_EQ(info.Height, 176);
  EXPECT_EQ(info.TxtString, "KlotskiGuide1");
  EXPECT_EQ(info.TxtPos, (engine::Vec2{0, 460}));
  EXPECT_EQ(info.FingerPos, (engine::Vec2{110, 210}));
  // The file has no field for this. It follows from "Pos" and "EndPos": equal here, so the finger
  // rests; in step 1 they are 20 and 300 in y, so it moves.
  EXPECT_FALSE(info.FingerMove);
  EXPECT_FLOAT_EQ(info.FingerScale, 1.5f);
}

TEST_F(JsonManagerGuide, ReadsAStepWrittenWithNumbersAsText) {
  JsonManager::LoadGuideTable(kGuides);
  const GuideConfigInfo info = JsonManager::GetGuideInfo(GameType::Klotski, 1);
  EXPECT_EQ(info.GuideStep, 1);
  EXPECT_EQ(info.RectPos, (engine::Vec2{84, -0.5f}));
  EXPECT_FLOAT_EQ(info.Width, 176);
  EXPECT_FLOAT_EQ(info.Height, 680);
  EXPECT_EQ(info.TxtString, "");
  EXPECT_EQ(info.TxtPos, (engine::Vec2{100, -3}));
  EXPECT_TRUE(info.FingerMove);
  EXPECT_EQ(info.FingerEndPos, (engine::Vec2{10, 300}));
  EXPECT_FLOAT_EQ(info.FingerScale, 0.75f);
}

TEST_F(JsonManagerGuide, AbsentGamesAndStepsGiveAnEmptyRecord) {
  JsonManager::LoadGuideTable(kGuides);
  EXPECT_EQ(JsonManager::GetGuideInfo(GameType::Tetris, 0), GuideConfigInfo{});
  EXPECT_EQ(JsonManager::GetGuideInfo(GameType::Klotski, 2), GuideConfigInfo{});
  EXPECT_EQ(JsonManager::GetGuideInfo(GameType::Klotski, -1), GuideConfigInfo{});
  // The later "Klotski" entry never shadows the first.
  EXPECT_FLOAT_EQ(JsonManager::GetGuideInfo(GameType::Klotski, 0).Width, 344);
  // Sparse steps: what they leave out reads as 0; a finger without a scale keeps its own size.
  const GuideConfigInfo sparse = JsonManager::GetGuideInfo(GameType::NumberGame, 0);
  EXPECT_EQ(sparse.TxtString, "tipMessage1");
  EXPECT_FLOAT_EQ(sparse.Width, 0);
  // Step 0 has no "Finger" at all, so its scale is 0, while step 1 has a finger that merely leaves
  // the scale out and gets 1.
  EXPECT_FLOAT_EQ(sparse.FingerScale, 0);
  const GuideConfigInfo still = JsonManager::GetGuideInfo(GameType::NumberGame, 1);
  // A missing "EndPos" takes the value of "Pos", which is also why the finger does not count as
  // moving.
  EXPECT_EQ(still.FingerEndPos, (engine::Vec2{5, 6}));
  EXPECT_FALSE(still.FingerMove);
  EXPECT_FLOAT_EQ(still.FingerScale, 1);
}

TEST_F(JsonManagerGuide, UnreadableValuesCountAsZeroAndAreNamed) {
  engine::LogCapture log;
  // "wide" reads as 0, "+2" as 2, and the three entries leave "Rect" short of four. "note" is
  // refused for its name although its value is an object; step 1 is refused for its value although
  // its name is a number.
  JsonManager::LoadGuideTable(R"([{"GameName": "Klotski",
    "0": {"Rect": ["wide", "+2", null], "Finger": {"Pos": [1, "2px"], "scale": "nan"}},
    "1": "not a step", "note": {}}])");
  const GuideConfigInfo info = JsonManager::GetGuideInfo(GameType::Klotski, 0);
  EXPECT_EQ(info.RectPos, (engine::Vec2{0, 2}));
  EXPECT_FLOAT_EQ(info.Width, 0);
  // "2px" is refused as a whole; its leading 2 is not used.
  EXPECT_EQ(info.FingerPos, (engine::Vec2{1, 0}));
  // An unreadable scale gives 0, unlike an absent one, which gives 1. "nan" must be refused as
  // well: some number parsers accept it, and it would compare unequal to everything.
  EXPECT_FLOAT_EQ(info.FingerScale, 0);
  EXPECT_TRUE(log.ContainsError("Klotski step 0: Rect[0] is not a number: \"wide\""));
  EXPECT_TRUE(log.ContainsError("Klotski step 0: Rect has fewer than 4 numbers"));
  EXPECT_TRUE(log.ContainsError("Pos[1] is not a number: \"2px\""));
  EXPECT_TRUE(log.ContainsError("scale is not a number: \"nan\""));
  EXPECT_TRUE(log.ContainsError("Klotski step 1: not a step object"));
  EXPECT_TRUE(log.ContainsError("Klotski step note: not a step object"));
}

// A step is found by its number written plainly; any other spelling of a number is refused when
// the table is read rather than kept where no lookup reaches it.
TEST_F(JsonManagerGuide, StepNamesAreCheckedWhenTheTableIsRead) {
  // A lenient number parser would take most of these, so "01" or "1e0" could pass for step 1. The
  // last one is too large for a 32-bit int.
  for (const char* name : {"01", "+1", " 1", "1 ", "1e0", "-1", "99999999999"}) {
    engine::LogCapture log;
    const std::string text =
        std::string(R"([{"GameName": "NumberGame", ")") + name + R"(": {"Rect": [1, 2, 3, 4]}}])";
    JsonManager::LoadGuideTable(text);
    EXPECT_TRUE(log.ContainsError(std::string("NumberGame step ") + name + ": not a step object"))
        << name;
  }
}

TEST_F(JsonManagerGuide, DamagedFilesLeaveAnEmptyTableAndAnErrorLine) {
  for (const char* text : {"[{\"GameName\": \"Klotski\", ", "{}", "42", "", "[]"}) {
    JsonManager::LoadGuideTable(kGuides);
    engine::LogCapture log;
    EXPECT_FALSE(JsonManager::LoadGuideTable(text)) << text;
    EXPECT_TRUE(log.ContainsError("guide table")) << text;
    // The good table had a width of 344 for this step, so a blank record shows that the failed
    // load dropped it.
    EXPECT_EQ(JsonManager::GetGuideInfo(GameType::Klotski, 0), GuideConfigInfo{}) << text;
  }
}

}  // namespace
}  // namespace gb
