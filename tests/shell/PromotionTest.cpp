// The box's own promotion and the ad-removal offer.
#include "ShellFixture.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "platform/promotion/CloseAdsWindowCtrl.h"
#include "platform/promotion/SelfAdsCtrl.h"
#include "ui/manager/UIManager.h"

namespace {

using shelltest::ShellFixture;

// Opens the ad-removal offer and the box's own promotion over the home, presses their buttons
// through the controllers and lets time run by hand. The host is scripted, so a purchase is
// confirmed on a later frame, and local counters show how often each closing action ran.
class Promotion : public ShellFixture {
 protected:
  Promotion() { Open("Home"); }
  static bool OfferOpen() {
    const auto& open = gb::UIManager::Inst().OpenWindows();
    return std::find(open.begin(), open.end(), "CloseAdsWindow") != open.end();
  }
};

TEST_F(Promotion, OfferListsEachRemovedAndFreeItemAndClosesOnceTheHostConfirms) {
  UseScript("buy -> Callback 2#0#0\n");
  int closed = 0;
  auto* offer = gb::CloseAdsWindowCtrl::Show(false, [&closed] { ++closed; });
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->LineCount(), 3u + 4u) << "three removed adverts, four things that stay free";
  offer->OnBuyClick();
  EXPECT_EQ(Host().CallsOf("buy").size(), 1u);
  // The press only asks the host. The offer stays until the answer arrives during Run, which then
  // stores the purchase, closes the window and runs the action.
  EXPECT_TRUE(OfferOpen());
  Run(0.1);
  EXPECT_EQ(gb::Cookie::GetString(gb::CookieDefs::CookieBuy), "1");
  EXPECT_FALSE(OfferOpen());
  EXPECT_EQ(closed, 1);
}

TEST_F(Promotion, OfferWithAnimationShrinksAwayBeforeItCloses) {
  int closed = 0;
  auto* offer = gb::CloseAdsWindowCtrl::Show(true, [&closed] { ++closed; });
  ASSERT_NE(offer, nullptr);
  offer->OnCloseClick();
  offer->OnCloseClick();  // a second press while shrinking changes nothing
  EXPECT_TRUE(OfferOpen());
  Run(0.7);
  EXPECT_FALSE(OfferOpen());
  // Two presses, one closing: the action must not run again for the press made during the
  // shrinking.
  EXPECT_EQ(closed, 1);
  offer = gb::CloseAdsWindowCtrl::Show(false, [&closed] { ++closed; });
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->LineCount(), 7u) << "a reopened offer does not list its items twice";
  engine::MainScenes().Key({"Escape"});
  EXPECT_FALSE(OfferOpen()) << "Escape closes the top window too";
}

TEST_F(Promotion, PromotionCountsDownThenOffersCloseWhichRunsItsAction) {
  int rewarded = 0;
  auto* ad = gb::SelfAdsCtrl::Show({3, "gamebox", "https://example.org", 1}, [&] { ++rewarded; });
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(Host().CallsOf("BuyPoint"), (std::vector<std::vector<std::string>>{{"SelfAd_show"}}));
  engine::Node& node = ad->GetNode();
  EXPECT_FALSE(node.Find("Close")->IsActiveSelf());
  EXPECT_EQ(ad->CountShown(), 3);
  Run(1.6);
  EXPECT_EQ(ad->CountShown(), 2);
  // After 1.6 of 3 seconds the ring holds 1 - 0.533 = 0.467, while the number drops only on whole
  // seconds and shows 2. The tolerance of 0.05 is worth 0.15 s.
  EXPECT_NEAR(ad->RingFill(), 1.0f - 1.6f / 3.0f, 0.05f);
  EXPECT_FALSE(node.Find("VideoImage")->IsActiveSelf()) << "the film's still goes after 1 s";
  // 3.1 s in total: the count has reached 0, yet the close button is still hidden. It shows only
  // after the further second below, at 4.1 s.
  Run(1.5);
  EXPECT_EQ(ad->CountShown(), 0);
  EXPECT_FALSE(node.Find("Close")->IsActiveSelf());
  Run(1.0);
  EXPECT_TRUE(node.Find("Close")->IsActiveSelf());
  ad->OnCloseClick();
  Run(0.05);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(gb::SelfAdsCtrl::Current(), nullptr);
}

}  // namespace
