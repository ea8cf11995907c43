// The scripted host: its file format, answers consumed in order per method, and a bad or missing
// script answering nothing.
#include <fstream>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "persistence/CookieDefs.h"
#include "persistence/Purse.h"
#include "platform/host/HostScript.h"

namespace {

using gb::AdManager;
using gb::HostAnswer;

using ScriptedHostTest = BridgeFixture;

// Each method has its own queue of answers: the purchase line between the two advert lines does
// not disturb their order.
TEST_F(ScriptedHostTest, AnswersEachMethodInFileOrderOnTheNextFrame) {
  UseScript(
      "# rewarded adverts: the first pays, the second fails\n"
      "showRewardAds -> CallReward\n"
      "\n"
      "purchase -> PurchaseCallBack Coin_2000\n"
      "showRewardAds -> CallFail\n"
      "buy -> Callback 2#0#0\n");
  int paid = 0;
  AdManager::Inst().ShowRewardAd(gb::AdGameType::Tetris, gb::AdType::Revive, [&] { ++paid; });
  EXPECT_EQ(paid, 0);
  NextFrame();
  EXPECT_EQ(paid, 1);

  // Three different methods are called within one frame, and the single step below delivers all
  // their answers.
  AdManager::Inst().ShowRewardAd(gb::AdGameType::Tetris, gb::AdType::Revive, [&] { ++paid; });
  AdManager::Inst().OnPurchase(0, [] { gb::BoxPurse().Add(2000); });
  gb::SDKManager::Inst().Buy();
  NextFrame();
  // The second advert drew CallFail, so the count stays at 1 and the player sees the failure tip
  // instead.
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(ui.tips, (std::vector<std::string>{"AdsFail"}));
  // The script line names only the product; the parser fills in the result code "0", which is what
  // lets the purchase pay out.
  EXPECT_EQ(gb::BoxPurse().Coins(), 2000);
  EXPECT_EQ(gb::Cookie::GetString(gb::CookieDefs::CookieBuy), "1");

  // used up: later calls get no answer
  AdManager::Inst().ShowRewardAd(gb::AdGameType::Tetris, gb::AdType::Revive, [&] { ++paid; });
  NextFrame();
  EXPECT_EQ(paid, 1);
  // A call without an answer is neither paid nor failed, so the reward stays pending.
  EXPECT_TRUE(AdManager::Inst().IsRewardPending());
}

TEST_F(ScriptedHostTest, MissingFileAnswersNothingButRecordsCalls) {
  // The test keeps its own shared pointer so it can still ask the host about its state and calls
  // after installing it.
  auto host = std::make_shared<gb::ScriptedHost>(Dir() / "absent.txt");
  gb::HostActivity::Install(host);
  AdManager::Inst().Reset();
  AdManager::Inst().Login();
  NextFrame();
  EXPECT_FALSE(host->Loaded());
  EXPECT_EQ(host->Calls().size(), 1u);
  EXPECT_FALSE(gb::Cookie::HasKey(gb::CookieDefs::CookieLogin));
  EXPECT_TRUE(log.ContainsError("absent.txt"));
}

// The first line is valid by itself. If it were kept, the login would be answered and its cookie
// set, so the missing cookie shows that one bad line discards the good ones too.
TEST_F(ScriptedHostTest, OneBadLineRejectsTheWholeFileNamingTheLine) {
  const auto file = Dir() / "answers.txt";
  std::ofstream(file) << "login -> LoginSuccess\nlogin => LoginSuccess\n";
  auto host = std::make_shared<gb::ScriptedHost>(file);
  gb::HostActivity::Install(host);
  AdManager::Inst().Reset();
  AdManager::Inst().Login();
  NextFrame();
  EXPECT_FALSE(host->Loaded());
  EXPECT_FALSE(gb::Cookie::HasKey(gb::CookieDefs::CookieLogin));
  EXPECT_TRUE(log.ContainsError("line 2"));
}

struct LineCase {
  const char* line;
  bool good;
  // Rejected lines also leave this empty, but the test returns before comparing it.
  std::optional<HostAnswer> answer;  // for good lines; nullopt for "none"
};

class ScriptLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScriptLine, ParsesOrIsRejected) {
  const LineCase& c = GetParam();
  std::vector<std::string> errors;
  auto script = gb::HostScript::Parse(c.line, &errors);
  ASSERT_EQ(script.has_value(), c.good) << (errors.empty() ? "" : errors.front());
  if (!c.good) {
    // A bad line gives exactly one error, with its line number counted from 1.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("line 1: ")) << errors[0];
    return;
  }
  // The method is the text before the first space, so "login   ->   LoginSuccess  " gives "login"
  // whatever the padding.
  std::string method(std::string_view(c.line).substr(0, std::string_view(c.line).find(' ')));
  auto next = script->Next(method);
  // Two optionals are nested: the outer one says whether the script has an entry left for the
  // method, the inner one whether that entry answers. For "showSplashAds -> none" the outer is set
  // and the inner is empty.
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(*next, c.answer);
}

// A purchase answer may hold one product and one code. The code always comes out first and
// defaults to "0", so "Coin_4400 1" becomes {"1", "Coin_4400"}, while two codes or two products
// are rejected.
const LineCase kLineCases[] = {
    {"showRewardAds -> CallReward", true, HostAnswer{"CallReward", {}}},
    {"showInterAds -> CallInsertFall", true, HostAnswer{"CallInsertFall", {}}},
    {"login   ->   LoginSuccess  ", true, HostAnswer{"LoginSuccess", {}}},
    {"purchase -> PurchaseCallBack Coin_2000", true,
     HostAnswer{"PurchaseCallBack", {"0", "Coin_2000"}}},
    {"purchase -> PurchaseCallBack 1", true, HostAnswer{"PurchaseCallBack", {"1"}}},
    {"purchase -> PurchaseCallBack Coin_4400 1", true,
     HostAnswer{"PurchaseCallBack", {"1", "Coin_4400"}}},
    {"purchase -> PurchaseCallBack", true, HostAnswer{"PurchaseCallBack", {"0"}}},
    {"buy -> Callback 2#6#0", true, HostAnswer{"Callback", {"2#6#0"}}},
    {"showSplashAds -> none", true, std::nullopt},
    {"showRewardAds CallReward", false, {}},
    {"showRewardAd -> CallReward", false, {}},
    {"showRewardAds -> Reward", false, {}},
    {"showRewardAds -> CallReward now", false, {}},
    {"showRewardAds ->", false, {}},
    {"buy -> Callback", false, {}},
    {"buy -> Callback 2 # 0 # 0", false, {}},
    {"purchase -> PurchaseCallBack 0 1", false, {}},
    {"purchase -> PurchaseCallBack Coin_2000 Coin_4400", false, {}},
    {"show Rank -> none", false, {}},
};

INSTANTIATE_TEST_SUITE_P(Bridge, ScriptLine, ::testing::ValuesIn(kLineCases));

}  // namespace
