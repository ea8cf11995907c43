// The host app's object on a web page: calls go out by name, answers come back as JSON text through
// the same reader as every host's, on the next frame, and whatever is not a well-formed answer is
// logged and changes nothing.
#include "platform/host/PageHost.h"

#include <memory>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "engine/web/HostObject.h"
#include "persistence/CookieDefs.h"
#include "persistence/Purse.h"

namespace {

using engine::web::HostMessage;
using engine::web::ReceiveHostAnswer;

class PageHostTest : public BridgeFixture {
 protected:
  PageHostTest() {
    gb::AdManager::Inst().Reset();
    gb::SDKManager::Inst().Reset();
    gb::HostActivity::Install(
        std::make_shared<gb::PageHost>([this](const HostMessage& call) { sent.push_back(call); }));
  }
  ~PageHostTest() override { gb::HostActivity::Install(nullptr); }

  std::vector<HostMessage> sent;
};

TEST_F(PageHostTest, CallsGoOutByNameAndAnswersArriveOnTheNextFrame) {
  int paid = 0;
  gb::AdManager::Inst().ShowRewardAd(gb::AdGameType::Compound, gb::AdType::Revocation,
                                     [&] { ++paid; });
  ASSERT_EQ(sent, (std::vector<HostMessage>{{"showRewardAds", {"Compound", "Revocation"}}}));

  ReceiveHostAnswer(R"(["CallReward"])");
  EXPECT_EQ(paid, 0);  // never inside the host's own call
  NextFrame();
  EXPECT_EQ(paid, 1);

  gb::AdManager::Inst().OnPurchase(1, [] { gb::BoxPurse().Add(4400); });
  ASSERT_EQ(sent.back(), (HostMessage{"purchase", {"Coin_4400"}}));
  ReceiveHostAnswer(R"(["PurchaseCallBack", "0", "Coin_4400"])");
  ReceiveHostAnswer(R"(["Callback", "2#0#0"])");
  NextFrame();
  EXPECT_EQ(gb::BoxPurse().Coins(), 4400);
  EXPECT_EQ(gb::Cookie::GetString(gb::CookieDefs::CookieBuy), "1");
}

TEST_F(PageHostTest, AFailedAdvertPaysNothingAndOneAnsweredTwicePaysOnce) {
  int paid = 0;
  gb::AdManager::Inst().ShowRewardAd(gb::AdGameType::Tetris, gb::AdType::Revive, [&] { ++paid; });
  ReceiveHostAnswer(R"(["CallFail"])");
  NextFrame();
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(ui.tips, (std::vector<std::string>{"AdsFail"}));

  gb::AdManager::Inst().ShowRewardAd(gb::AdGameType::Tetris, gb::AdType::Revive, [&] { ++paid; });
  ReceiveHostAnswer(R"(["CallReward"])");
  ReceiveHostAnswer(R"(["CallReward"])");
  NextFrame();
  EXPECT_EQ(paid, 1);
}

TEST_F(PageHostTest, MalformedAnswersAreLoggedAndChangeNothing) {
  int paid = 0;
  gb::AdManager::Inst().ShowRewardAd(gb::AdGameType::Tetris, gb::AdType::Revive, [&] { ++paid; });
  gb::AdManager::Inst().OnPurchase(0, [] { gb::BoxPurse().Add(2000); });
  const char* bad[] = {
      "",                                            // not JSON
      "CallReward",                                  // not JSON either
      R"({"method": "CallReward"})",                 // not an array
      "[]",                                          // no method
      R"([["CallReward"]])",                         // not texts
      R"(["PurchaseCallBack", 0])",                  // a number where text is due
      R"(["CallReward", "extra"])",                  // too many arguments for the handler
      R"(["callreward"])",                           // no handler by that name
      R"(["PurchaseCallBack", "0", "Coin_25000"])",  // another product than the one bought
      R"(["Callback", "1#0"])",                      // a coded answer with two fields
  };
  for (const char* json : bad) {
    log.Clear();
    ReceiveHostAnswer(json);
    NextFrame();
    EXPECT_TRUE(log.ContainsError("")) << json;
  }
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(gb::BoxPurse().Coins(), 0);
  EXPECT_TRUE(gb::AdManager::Inst().IsRewardPending());
}

TEST_F(PageHostTest, AnswersAfterTheHostIsGoneAreDropped) {
  int paid = 0;
  gb::AdManager::Inst().ShowRewardAd(gb::AdGameType::Tetris, gb::AdType::Revive, [&] { ++paid; });
  ReceiveHostAnswer(R"(["CallReward"])");
  gb::HostActivity::Install(nullptr);  // the answer scheduled above goes with its host
  ReceiveHostAnswer(R"(["CallReward"])");
  NextFrame();
  EXPECT_EQ(paid, 0);
}

}  // namespace
