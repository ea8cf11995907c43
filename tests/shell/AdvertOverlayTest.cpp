// The desktop host's stand-in advert ends by itself like a real one: a rewarded advert that ran to
// the end pays, one closed with its X before the end does not.
#include <gtest/gtest.h>

#include "engine/scene/Button.h"
#include "shell/host/AdvertOverlay.h"
#include "tests/shell/ShellFixture.h"

namespace {

using shelltest::ShellFixture;

class Advert : public ShellFixture {
 protected:
  gb::AdvertOverlay* Show(gb::AdvertKind kind, int seconds) {
    return gb::AdvertOverlay::Show(
        engine::MainScenes().Persistent(), kind, seconds, [this] { ++watched; },
        [this] { ++closedEarly; });
  }
  static engine::Node* Overlay() { return engine::MainScenes().Persistent().Find("HostAdvert"); }
  int watched = 0;
  int closedEarly = 0;
};

TEST_F(Advert, ClosesByItselfWhenTheCountDownEnds) {
  for (gb::AdvertKind kind :
       {gb::AdvertKind::Rewarded, gb::AdvertKind::Interstitial, gb::AdvertKind::Splash}) {
    watched = closedEarly = 0;
    Show(kind, 3);
    Run(2.5);
    ASSERT_NE(Overlay(), nullptr) << "still counting";
    Run(1.0);
    EXPECT_EQ(Overlay(), nullptr) << "gone once the count-down ran out";
    EXPECT_EQ(watched, 1) << "a finished advert counts as watched to the end";
    EXPECT_EQ(closedEarly, 0);
    Run(2.0);
    EXPECT_EQ(watched, 1) << "answered once";
  }
}

TEST_F(Advert, RewardedClosedBeforeTheEndPaysNothing) {
  Show(gb::AdvertKind::Rewarded, 5);
  Run(1.2);
  Overlay()->Find("Content/Close")->Get<engine::Button>()->onClick();
  Run(6.0);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_EQ(watched, 0);
  EXPECT_EQ(closedEarly, 1);
}

}  // namespace
