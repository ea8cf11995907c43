/*
 * Feeds one guide step to a spawned panel and checks where its parts end up, then feeds the same
 * panel a step without a tip.
 */
#include "BlockScreenFixture.h"
#include "shell/GuidePanelCtrl.h"

namespace gb::block::test {
namespace {

using GuidePanelTest = BlockScreenTest;

TEST_F(GuidePanelTest, PlacesTheFrameTheFingerAndTheTipOfAStep) {
  Enter();  // the screen loads the texts
  engine::Node parent("Screen");
  GuidePanelCtrl* panel = GuidePanelCtrl::Spawn(parent);
  ASSERT_NE(panel, nullptr);
  GuideConfigInfo info;
  info.RectPos = {10, 20};
  info.Width = 300;
  info.Height = 150;
  info.FingerPos = {40, -60};
  info.TxtString = "GuideStep1";
  info.TxtPos = {0, 400};
  panel->init(info);
  EXPECT_EQ(panel->TransRect->Position(), (engine::Vec2{10, 20}));
  // The size is applied as a scale of one per 100 units: 300 x 150 gives 3 x 1.5.
  EXPECT_EQ(panel->TransRect->Scale(), (engine::Vec2{3, 1.5f}));
  EXPECT_EQ(panel->TransFinger->Position(), (engine::Vec2{40, -60}));
  EXPECT_TRUE(panel->TipText->GetNode().IsActiveInHierarchy());
  EXPECT_FALSE(panel->TipText->Text().empty());

  // The second init must hide the tip that the first one showed.
  info.TxtString.clear();
  panel->init(info);
  EXPECT_FALSE(panel->TipText->GetNode().IsActiveInHierarchy()) << "no key, no tip";
}

}  // namespace
}  // namespace gb::block::test
