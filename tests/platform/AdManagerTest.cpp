// Requests into the host and the host's named answers: one purchase at a time, the ranking lock,
// rewarded adverts, and answers that match nothing pending.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "persistence/CookieDefs.h"

namespace {

using Args = std::vector<std::vector<std::string>>;
using gb::AdManager;

using Purchase = BridgeFixture;

// OnPurchase keeps the action and sends the product id to the host. While it waits, a second
// purchase is refused with a log line and its action is not kept. Answer "0" runs the kept action
// and "1" drops it; both end the wait.
TEST_F(Purchase, OneAtATimeUntilTheHostAnswers) {
  int first = 0;
  int second = 0;
  AdManager::Inst().OnPurchase(0, [&] { ++first; });
  AdManager::Inst().OnPurchase(1, [&] { ++second; });
  EXPECT_EQ(Host().CallsOf("purchase"), (Args{{"Coin_2000"}}));
  EXPECT_TRUE(log.Contains("正在支付中"));

  AdManager::Inst().PurchaseCallBack("0");
  EXPECT_EQ(first, 1);
  // The first answer used up the action, so a repeated one must not pay again.
  AdManager::Inst().PurchaseCallBack("0");  // nothing pending any more
  EXPECT_EQ(first, 1);

  AdManager::Inst().OnPurchase(3, [&] { ++second; });
  AdManager::Inst().PurchaseCallBack("1");  // declined: the purchase ends unpaid
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(AdManager::Inst().IsPurchase());
  // Index 0 went out as Coin_2000 and index 3 as Coin_25000. The refused index 1 left no call, not
  // even a delayed one.
  EXPECT_EQ(Host().CallsOf("purchase"), (Args{{"Coin_2000"}, {"Coin_25000"}}));
}

// An answer may name its product, and then it must match the pending one. Index 1 is Coin_4400, so
// a paid answer for Coin_2000 is logged as an error and the purchase goes on waiting until its own
// answer arrives.
TEST_F(Purchase, AnswerForAnotherProductChangesNothing) {
  int paid = 0;
  AdManager::Inst().OnPurchase(1, [&] { ++paid; });
  AdManager::Inst().PurchaseCallBack("0", "Coin_2000");
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(AdManager::Inst().IsPurchase());
  EXPECT_TRUE(log.ContainsError("Coin_2000"));

  AdManager::Inst().PurchaseCallBack("0", "Coin_4400");
  EXPECT_EQ(paid, 1);
}

TEST_F(Purchase, UnknownIndexOrNoHostSendsNothingAndLocksNothing) {
  // Indexes 4 and -1 lie on either side of those the other tests buy with, and neither reaches the
  // host.
  AdManager::Inst().OnPurchase(4, [] {});
  AdManager::Inst().OnPurchase(-1, [] {});
  EXPECT_TRUE(Host().Calls().empty());

  gb::HostActivity::Install(nullptr);
  AdManager::Inst().Reset();
  AdManager::Inst().OnPurchase(0, [] {});
  EXPECT_TRUE(log.ContainsError("purchase:出现问题"));
  // With no host there is no answer to end the wait, so a purchase left pending here would block
  // each later one.
  EXPECT_FALSE(AdManager::Inst().IsPurchase()) << "a purchase that never left must not block";
}

// PurchaseCallBack has to catch what the action throws, since an escaping exception would fail
// this test. The message goes to the log and the purchase still ends, so the next one is not
// blocked.
TEST_F(Purchase, ActionThatThrowsIsLoggedAndEndsThePurchase) {
  AdManager::Inst().OnPurchase(0, [] { throw std::runtime_error("shop gone"); });
  AdManager::Inst().PurchaseCallBack("0");
  EXPECT_TRUE(log.ContainsError("shop gone"));
  EXPECT_FALSE(AdManager::Inst().IsPurchase());
}

using RankLock = BridgeFixture;

// The lock runs on the main scheduler's time, which the test moves by hand. At 1.99 seconds the
// press gives only a tip; 0.01 later, at 2.00, the next one goes through. The refused press
// therefore does not start the two seconds again.
TEST_F(RankLock, SecondPressWithinTwoSecondsShowsNoClick) {
  AdManager::Inst().ShowRank(gb::GameType::Compound);
  engine::MainScheduler().Advance(1.99);
  AdManager::Inst().ShowRank(gb::GameType::Compound);
  EXPECT_EQ(ui.tips, (std::vector<std::string>{"NoClick"}));
  EXPECT_EQ(Host().CallsOf("showRank"), (Args{{"Compound"}}));

  engine::MainScheduler().Advance(0.01);
  AdManager::Inst().ShowRank(gb::GameType::PopStar);
  EXPECT_EQ(Host().CallsOf("showRank"), (Args{{"Compound"}, {"PopStar"}}));
  EXPECT_EQ(ui.tips.size(), 1u);
}

using RewardedAdvert = BridgeFixture;

// The action is kept until the host rewards, runs once and is then gone. The second CallReward
// finds nothing to pay and is logged as an error.
TEST_F(RewardedAdvert, PaysOnceWhenTheHostRewards) {
  int paid = 0;
  AdManager::Inst().ShowRewardAd(gb::AdGameType::Compound, gb::AdType::Revocation, [&] { ++paid; });
  EXPECT_EQ(Host().CallsOf("showRewardAds"), (Args{{"Compound", "Revocation"}}));
  AdManager::Inst().CallReward();
  AdManager::Inst().CallReward();  // a second answer has no request behind it
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(log.ContainsError("CallReward"));
}

// CallFail discards the kept action as well as showing the tip, so a reward that arrives after the
// failure pays nothing.
TEST_F(RewardedAdvert, FailureShowsAdsFailAndNeverPays) {
  int paid = 0;
  AdManager::Inst().ShowRewardAd(gb::AdGameType::Tetris, gb::AdType::Hammer, [&] { ++paid; });
  AdManager::Inst().CallFail();
  AdManager::Inst().CallReward();
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(ui.tips, (std::vector<std::string>{"AdsFail"}));
}

// There is room for one kept action. A single reward after two requests pays the newer one, and
// the older one is lost.
TEST_F(RewardedAdvert, NewRequestReplacesTheKeptAction) {
  int first = 0;
  int second = 0;
  AdManager::Inst().ShowRewardAd(gb::AdGameType::PopStar, gb::AdType::Fresh, [&] { ++first; });
  AdManager::Inst().ShowRewardAd(gb::AdGameType::PopStar, gb::AdType::Magic, [&] { ++second; });
  AdManager::Inst().CallReward();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// Being offline is noticed before the host is asked. The action is not kept either, so the later
// CallReward cannot pay.
TEST_F(RewardedAdvert, OfflineShowsNoNetAndAsksNothing) {
  engine::Device::Get().SetOffline(true);
  int paid = 0;
  AdManager::Inst().ShowRewardAd(gb::AdGameType::NumberGame, gb::AdType::Cube, [&] { ++paid; });
  AdManager::Inst().CallReward();
  EXPECT_EQ(ui.tips, (std::vector<std::string>{"NoNet"}));
  EXPECT_TRUE(Host().Calls().empty());
  EXPECT_EQ(paid, 0);
}

using UnexpectedAnswer = BridgeFixture;

// Three answers without a request give three error lines, one each, and no tip for the player.
TEST_F(UnexpectedAnswer, AnswersWithNothingPendingChangeNothing) {
  AdManager::Inst().CallFail();
  AdManager::Inst().CallInsertFall();
  AdManager::Inst().PurchaseCallBack("0", "Coin_2000");
  EXPECT_TRUE(ui.tips.empty());
  EXPECT_FALSE(AdManager::Inst().IsPurchase());
  int errors = 0;
  for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 3) << "each one is logged";

  // The same failure answer does show the tip once an interstitial has been asked for, so it is
  // the pending request that makes the difference.
  AdManager::Inst().ShowInsert(gb::GameType::PopStar);
  AdManager::Inst().CallInsertFall();
  EXPECT_EQ(ui.tips, (std::vector<std::string>{"AdsFail"}));
}

// Unlike the other answers, a log-in needs no request before it: the marker is stored as "1"
// anyway.
TEST_F(UnexpectedAnswer, HostSigningInByItselfIsWelcome) {
  AdManager::Inst().LoginSuccess();
  EXPECT_EQ(gb::Cookie::GetString(gb::CookieDefs::CookieLogin), "1");
}

using HostCalls = BridgeFixture;

// Pins the exact names and texts a host receives, in call order. Enum values travel as their names
// and scores as decimal text, and AdManager's BuryPoint goes out as "BuyPoint". Eleven calls give
// ten entries, because SDKManager's BuryPoint is only logged.
TEST_F(HostCalls, MethodNamesAndArgumentTexts) {
  auto& ads = AdManager::Inst();
  ads.ShowInsert(gb::GameType::Klotski);
  ads.ShowSplash();
  ads.PostScore(gb::GameType::NumberGame, 4096);
  ads.GameStart(gb::GameType::Jump);
  ads.GameEnd(gb::GameType::Jump);
  ads.BuryPoint("Compound_Coin_Revocation");
  ads.Login();
  gb::SDKManager::Inst().Login();
  gb::SDKManager::Inst().ShowRank(gb::GameType::Tetris);
  gb::SDKManager::Inst().Buy();
  gb::SDKManager::Inst().BuryPoint("NoAds-Show");  // kept to the log
  std::vector<gb::HostCall> expected = {{"showInterAds", {"Klotski"}},
                                        {"showSplashAds", {}},
                                        {"postScore", {"NumberGame", "4096"}},
                                        {"gameStart", {"Jump"}},
                                        {"gameEnd", {"Jump"}},
                                        {"BuyPoint", {"Compound_Coin_Revocation"}},
                                        {"login", {}},
                                        {"login", {}},
                                        {"showRank", {"Tetris"}},
                                        {"buy", {}}};
  EXPECT_EQ(Host().Calls(), expected);
}

// A failed lookup must not be remembered. There is no Reset between installing the new host and
// the second Buy, so the call arrives only if SDKManager looks for a host again.
TEST_F(HostCalls, WithoutAHostEachCallLogsItsProblemAndLooksAgainNextTime) {
  gb::HostActivity::Install(nullptr);
  gb::SDKManager::Inst().Reset();
  gb::SDKManager::Inst().Buy();
  gb::SDKManager::Inst().Login();
  EXPECT_TRUE(log.ContainsError("Buy:出现问题"));
  EXPECT_TRUE(log.ContainsError("Login:出现问题"));

  std::shared_ptr<gb::ScriptedHost> host = gb::ScriptedHost::FromText("");
  gb::HostActivity::Install(host);
  gb::SDKManager::Inst().Buy();
  EXPECT_EQ(host->CallsOf("buy").size(), 1u);
}

}  // namespace
