// The shipped language table: complete, unambiguous and drawable in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/text/FontChoice.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/Languagetype.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"
#include "ui/localisation/TransKey.h"

namespace gb {
namespace {

// The trailing slash matters, since file names are appended directly.
const std::string kDataDir = std::string(GB_SOURCE_DIR) + "/assets/BuildOut/Common/Data/";

// Parses the raw file beside JsonManager, so that rows can be counted as they are written,
// duplicates included. Parsing does not throw: a missing or malformed file gives a discarded
// value, which the caller's is_array() check turns into a failure.
nlohmann::json ReadLanguageFile() {
  std::ifstream in(kDataDir + "language.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

class LanguageData : public testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to query a
  // table that did not load.
  void SetUp() override { ASSERT_TRUE(JsonManager::LoadDataFolder(kDataDir)); }
};

// A missing language, a duplicated key or a damaged row would each be reported while loading.
TEST_F(LanguageData, LoadsWithoutComplaint) {
  // SetUp has already loaded the table without a capture in place. The folder is loaded a second
  // time with the capture alive, so that what loading logs can be collected, and each line becomes
  // its own failure.
  engine::LogCapture log;
  ASSERT_TRUE(JsonManager::LoadDataFolder(kDataDir));
  for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
}

TEST_F(LanguageData, EveryKeyHasItsOwnRowWithTextInEveryLanguage) {
  const nlohmann::json rows = ReadLanguageFile();
  ASSERT_TRUE(rows.is_array());
  // A multiset keeps repeated keys, so a key with two rows counts 2 and fails, as does a key with
  // none. A row without "StringKey" is counted under the empty name.
  std::multiset<std::string> fileKeys;
  for (const auto& row : rows) fileKeys.insert(row.value("StringKey", ""));
  for (std::string_view key : StringKey::All) {
    EXPECT_EQ(fileKeys.count(std::string(key)), 1u) << key;
    for (std::string_view code : kLanguageCodes) {
      const std::string text = JsonManager::GetString(key, code);
      EXPECT_FALSE(text.empty()) << key << " " << code;
      // rfind with position 0 can match at the very start and nowhere else, so this asks whether
      // the text begins with the error prefix that marks a failed lookup. Checking for empty text
      // alone would let such a message pass as a translation.
      EXPECT_NE(text.rfind("翻译错误:", 0), 0u) << key << " " << code;
    }
  }
  // Each known key was found exactly once above, so equal totals leave no room for further rows.
  EXPECT_EQ(rows.size(), StringKey::All.size()) << "rows for keys the code does not know";
}

// Self-translating texts look their key up by the member's name.
TEST_F(LanguageData, EveryTransKeyNamesARow) {
  // Walks the enum by number, which relies on its values running from 0 without gaps up to
  // kTransKeyCount. A value without a name stops the test.
  for (int i = 0; i < static_cast<int>(kTransKeyCount); ++i) {
    const std::string_view name = TransKeyName(static_cast<TransKey>(i));
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_NE(JsonManager::GetString(name, "EN").rfind("翻译错误:", 0), 0u) << name;
  }
}

// Every game writes its level the same way, without a space before the colon.
TEST_F(LanguageData, TheLevelReadsLevelColonNumberInEveryLanguage) {
  for (std::string_view code : kLanguageCodes) {
    const std::string language(code);
    // The source is a callback, so the lambda holds its own copy of the language and does not
    // depend on the loop's local variable.
    StringDefs::SetLanguageSource([language] { return language; });
    const std::string text = StringDefs::LevelText(12);
    EXPECT_EQ(text.find(" :"), std::string::npos) << language << ": " << text;
    // The text must end in an ASCII colon directly followed by the number: "Level:12" passes,
    // while "Level: 12" ends in " 12" and fails. A full-width colon fails too, since its UTF-8
    // bytes differ.
    EXPECT_EQ(text.substr(text.size() - 3), ":12") << language;
  }
  // Removes the callback so that the last language tried does not carry over into later tests. The
  // checks in the loop are EXPECTs, so a failed one still reaches this line.
  StringDefs::SetLanguageSource({});
}

// Pins the wording and also the position of these keys: row i here must be entry i of
// StringKey::All. New keys therefore belong after these forty; one inserted among them shifts the
// rest and fails. Texts are compared exactly, including the trailing space in "Level ".
TEST_F(LanguageData, FirstKeysKeepTheirEnglishAndChineseTexts) {
  const struct {
    const char* key;
    const char* en;
    const char* cn;
  } cases[] = {
      {"PropTitle", "Item", "道具"},
      {"PropUpdateTitle", "Refresh square", "刷新方块"},
      {"PropRemainTimes", "Uses left:", "剩余使用次数:"},
      {"ContinueGame", "Continue", "继续游戏"},
      {"NoBlock", "No Cubes To Smash", "没有可砸方块"},
      {"PropRemoveTitle", "Remove squares in 3x3", "消除3X3内的方块"},
      {"Free", "Free", "免费"},
      {"PropAddTitle", "Add a square", "增加一个方块"},
      {"RescueTitle", "Use prop to rescue", "快使用道具抢救一下吧"},
      {"Skip", "Skip", "跳过"},
      {"NoSpace", "NOT ENOUGH SPACE", "没有足够的空间"},
      {"ReviveTitle", "Revive?", "是否复活?"},
      {"ChallengeAgain", "RESTART GAME", "再次挑战"},
      {"ClickReceive", "Get Coins", "点击领取"},
      {"RepeatReceive", "Get Again", "再次领取"},
      {"Bomb", "Reset", "重置"},
      {"BombTitle", "Becomes 1x1 block", "变成1x1方块"},
      {"NoRemoveBlock", "No Cubes To Smash", "没有可砸方块"},
      {"GoldCoinNoEnough", "Not enough gold coins to use", "金币不足，无法使用"},
      {"TimesUseUp", "Not used enough times", "次数耗尽，无法使用"},
      {"NoSpacePlace", "Not enough space put", "没有足够的空间放置"},
      {"Start", "Start", "开始游戏"},
      {"PropRemoveUseTip", "Click square to remove 3X3 squares", "点击方块炸毁3X3方块"},
      {"PropAddUseTip", "Click blank grid to add a square", "点击空格增加一个方块"},
      {"Rank", "Rank", "排行榜"},
      {"RemoveAdsTitle", "NO ADS", "移除广告"},
      {"RemoveAdsContent",
       "Remove all open screen ads@Remove all interstitial ads@Remove all video ads",
       "移除所有开屏广告@移除所有插屏广告@移除所有视频广告"},
      {"FreeAdsContent",
       "Free 9X coins@Revive for free@Bombs use coins@Each item 3 times for free ",
       "免费领取9倍金币@免费复活1次@消耗金币使用炸弹@每个道具3次免费使用"},
      {"AdsPriceDesc", "50% for sale", "限时5折"},
      {"Buy", "BUY", "购买"},
      {"PayFail", "Pay Fail,Please Again", "支付失败,请重试"},
      {"Level", "Level ", "关卡 "},
      {"Target", "Next ", "目标 "},
      {"GuideStep1", "Drag the square to fill the row to eliminate it",
       "拖动方块，填满排就可以消除"},
      {"GuideStep2", "Do it again, Freely eliminate", "再来一次，畅快消除"},
      {"GuideStep3", "The more you Clear at the same time, the higher the score",
       "再试一次，同时消除越多得分越高"},
      {"PaySuccess", "Congratulations! payment successful", "恭喜您支付成功"},
      {"PassLevel", "Level completed!", "恭喜过关!"},
      {"AdsFail", "Loading, Please Try again later", "加载中，请稍后重试"},
      {"NoNet", "Open the network to get rewards", "打开网络以获取奖励"},
  };
  // Catches a row added to or dropped from the table above by accident.
  ASSERT_EQ(std::size(cases), 40u);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(StringKey::All[i], cases[i].key);
    EXPECT_EQ(JsonManager::GetString(cases[i].key, "EN"), cases[i].en) << cases[i].key;
    EXPECT_EQ(JsonManager::GetString(cases[i].key, "CN"), cases[i].cn) << cases[i].key;
  }
}

// Multi-line texts are split at "@" into list lines, and placeholders are filled in by code: every
// translation must keep both.
TEST_F(LanguageData, TranslationsKeepLineBreaksAndPlaceholders) {
  const std::regex placeholder(R"(\{\d+\})");
  // Reduces a text to what code depends on: the number of "@" signs, a colon, then the
  // placeholders in order of appearance. "Score {0}@Best {1}" becomes "1:{0}{1}". Because order
  // counts, a translation that swaps {0} and {1} is reported as different, even though it has the
  // same placeholders.
  auto shape = [&](const std::string& text) {
    std::string s = std::to_string(std::count(text.begin(), text.end(), '@')) + ":";
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
      s += it->str();
    return s;
  };
  for (std::string_view key : StringKey::All) {
    // English is the reference. RemoveAdsContent has two "@" signs in English, giving "2:", so a
    // translation with one sign fewer would lose a list line and fail here.
    const std::string english = shape(JsonManager::GetString(key, "EN"));
    for (std::string_view code : kLanguageCodes)
      EXPECT_EQ(shape(JsonManager::GetString(key, code)), english) << key << " " << code;
  }
}

TEST_F(LanguageData, EveryCharacterHasAGlyphInItsLanguagesFont) {
  for (std::string_view key : StringKey::All) {
    for (std::string_view code : kLanguageCodes) {
      std::string text = JsonManager::GetString(key, code);
      std::replace(text.begin(), text.end(), '@', '\n');  // a line break, not a glyph
      // The language code goes along with the text because the font depends on the language: a
      // character may be drawable in one and missing in another. The missing characters of a text
      // are reported together in one failure.
      const std::vector<char32_t> missing = engine::MissingGlyphs(code, text);
      if (!missing.empty())
        ADD_FAILURE() << key << " " << code << ": no glyph for "
                      << engine::EncodeUtf8(std::u32string(missing.begin(), missing.end()));
    }
  }
}

// The tutorials show these tips; a step naming an unknown key would show the error text.
TEST_F(LanguageData, TutorialStepsNameExistingTexts) {
  // The step counts are written out here, so a tutorial that gains a step needs its number raised
  // for the new step to be checked.
  const struct {
    GameType game;
    int steps;
  } guides[] = {{GameType::NumberGame, 2}, {GameType::Klotski, 3}};
  for (const auto& guide : guides) {
    for (int step = 0; step < guide.steps; ++step) {
      // Steps count from 0, and the returned record must carry the same number that was asked for,
      // which shows that the right row was found.
      const GuideConfigInfo info = JsonManager::GetGuideInfo(guide.game, step);
      EXPECT_EQ(info.GuideStep, step);
      EXPECT_GT(info.Width, 0) << GameTypeName(guide.game) << " " << step;
      // Stops before an empty key is looked up, so the failure names the game and step instead of
      // a failed translation.
      ASSERT_FALSE(info.TxtString.empty()) << GameTypeName(guide.game) << " " << step;
      EXPECT_NE(JsonManager::GetString(info.TxtString, "EN").rfind("翻译错误:", 0), 0u)
          << info.TxtString;
    }
  }
}

}  // namespace
}  // namespace gb
