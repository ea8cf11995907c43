// The host's coded answers "type#a#b": what each one shows, raises and stores, and that a malformed
// or out-of-range one changes nothing.
#include <optional>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "persistence/CookieDefs.h"

namespace {

using gb::AdsType;

// One answer and the complete outcome expected from it. Empty lists and a zero count are checked
// too, so a case also proves what must not happen.
struct CodedCase {
  const char* content;
  bool blockPuzzleReady;
  std::vector<std::string> alerts;
  std::vector<AdsType> rewards;
  int buyEvents;
  // When unset, the test expects the key still to be there, because it stores "1" before the
  // answer.
  std::optional<bool> cookieBuyAfter;  // unset: not checked beyond "unchanged"
  bool formatError;
};

// Joins the bridge fixture with the parameter interface, so that the test body has both the
// recorders and GetParam().
class CodedAnswer : public BridgeFixture, public ::testing::WithParamInterface<CodedCase> {};

TEST_P(CodedAnswer, ShowsRaisesAndStores) {
  const CodedCase& c = GetParam();
  gb::App::isInitGame = c.blockPuzzleReady;
  gb::Cookie::SetString(gb::CookieDefs::CookieBuy, "1");  // so that a deletion shows

  gb::SDKManager::Inst().Callback(c.content);

  // Stops the test here if nothing was logged, since front() on an empty list is undefined.
  ASSERT_FALSE(log.Lines().empty());
  // The raw text is logged first, even when the answer then turns out to be malformed.
  EXPECT_EQ(log.Lines().front().text, std::string("SDK返回:") + c.content);
  EXPECT_EQ(ui.alerts, c.alerts);
  EXPECT_EQ(rewards, c.rewards);
  EXPECT_EQ(static_cast<int>(buyEvents.size()), c.buyEvents);
  for (const auto& seen : buyEvents) EXPECT_EQ(seen, "1") << "stored before the event";
  EXPECT_EQ(gb::Cookie::HasKey(gb::CookieDefs::CookieBuy), c.cookieBuyAfter.value_or(true));
  // Compared in both directions: malformed answers must log this error and well-formed ones must
  // not.
  EXPECT_EQ(log.ContainsError(std::string("SDK回调格式有问题") + c.content), c.formatError);
  EXPECT_TRUE(Host().Calls().empty());
  EXPECT_TRUE(ui.tips.empty());
}

// The first number picks the kind. In "0#7#3" it is an advert, 7 is AdsType::Revive and the last 3
// means rewarded, while a last 1 means failed. Spaces around numbers are accepted. Missing or
// extra parts, empty or non-integer parts, 99999999999 (too big for a 32-bit int) and values
// outside the known ones, such as advert type 13, count as format errors.
const CodedCase kCodedCases[] = {
    // advert answers: a reward reaches the block puzzle only once it is set up
    {"0#7#3", true, {}, {AdsType::Revive}, 0, {}, false},
    {"0#7#3", false, {}, {}, 0, {}, false},
    {"0#7#1", true, {"AdsFail"}, {}, 0, {}, false},
    {"0#7#0", true, {}, {}, 0, {}, false},
    {" 0 # 8 # 3 ", true, {}, {AdsType::MultipleGoldCoin}, 0, {}, false},
    // ad-removal purchase
    {"2#0#0", false, {"PaySuccess"}, {}, 1, true, false},
    {"2#3#0", false, {}, {}, 1, true, false},
    {"2#6#0", false, {}, {}, 0, false, false},
    {"2#1#0", false, {"PayFail"}, {}, 0, {}, false},
    {"2#2#5", false, {"PayFail"}, {}, 0, {}, false},
    // unknown kinds are ignored; malformed ones are errors and change nothing
    {"9#0#0", true, {}, {}, 0, {}, false},
    {"-1#0#0", true, {}, {}, 0, {}, false},
    {"1#0", true, {}, {}, 0, {}, true},
    {"0#7#3#1", true, {}, {}, 0, {}, true},
    {"", true, {}, {}, 0, {}, true},
    {"2#x#0", true, {}, {}, 0, {}, true},
    {"0#7#3.0", true, {}, {}, 0, {}, true},
    {"0##3", true, {}, {}, 0, {}, true},
    {"0#7#99999999999", true, {}, {}, 0, {}, true},
    {"0#13#3", true, {}, {}, 0, {}, true},
    {"0#7#7", true, {}, {}, 0, {}, true},
    {"2#42#0", true, {}, {}, 0, {}, true},
};

INSTANTIATE_TEST_SUITE_P(Bridge, CodedAnswer, ::testing::ValuesIn(kCodedCases));

using CodedRankAndLogin = BridgeFixture;

// The first answer posts 1234 and sets the flag to "1"; the second finds the flag and posts
// nothing. The other two numbers play no part, as 0#0 and 5#9 are treated alike. This postScore
// carries the score alone, without a game name.
TEST_F(CodedRankAndLogin, FirstRankAnswerUploadsTheBestScoreOnce) {
  gb::Cookie::SetString(gb::CookieDefs::CookieHighestScore, "1234");
  gb::SDKManager::Inst().Callback("1#0#0");
  gb::SDKManager::Inst().Callback("1#5#9");
  using Args = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Host().CallsOf("postScore"), (Args{{"1234"}}));
  EXPECT_EQ(gb::Cookie::GetString(gb::CookieDefs::CookieHighestScoreFlag), "1");
}

TEST_F(CodedRankAndLogin, RankAnswerWithoutABestUploadsZero) {
  gb::SDKManager::Inst().Callback("1#0#0");
  using Args = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Host().CallsOf("postScore"), (Args{{"0"}}));
}

// The flag may be set only once the score has gone out. Were it set without a host, later rank
// answers would skip the upload and the best score would never be sent.
TEST_F(CodedRankAndLogin, RankFlagWaitsUntilTheScoreCouldBeSent) {
  gb::HostActivity::Install(nullptr);
  gb::SDKManager::Inst().Reset();
  gb::SDKManager::Inst().Callback("1#0#0");
  EXPECT_TRUE(log.ContainsError("UploadScore:出现问题"));
  EXPECT_FALSE(gb::Cookie::HasKey(gb::CookieDefs::CookieHighestScoreFlag));
}

TEST_F(CodedRankAndLogin, LoginAnswerStoresTheMarker) {
  gb::SDKManager::Inst().Callback("3#0#0");
  EXPECT_EQ(gb::Cookie::GetString(gb::CookieDefs::CookieLogin), "1");
}

}  // namespace
