// The three tutorial steps played through the screen, and the real game that follows.
#include "BlockScreenFixture.h"
#include "games/block/rules/ShapeTray.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"

namespace gb::block::test {
namespace {

using TutorialTest = BlockScreenTest;

engine::Node* Widget() {
  return UIManager::Inst().FindLoaded(gb::UIType::Widget, "GuideWidget");
}

TEST_F(TutorialTest, ThreeGuidedDropsThenARealGame) {
  Enter(false);
  ASSERT_FALSE(Board().IsEndNewGuide());
  const Cell targets[] = {{5, 5}, {4, 5}, {4, 4}};
  for (int step = 0; step < 3; ++step) {
    ASSERT_EQ(Waiting().size(), 1u) << "step " << step;
    ASSERT_NE(Widget(), nullptr);
    EXPECT_TRUE(Widget()->IsActiveSelf());
    const int offered = Waiting().front();
    EXPECT_EQ(Shape(offered)->GetNode().Position().x, kTraySlotX[1]);  // the middle slot
    DragShape(offered, targets[step], 0.1);
    EXPECT_FALSE(Widget()->IsActiveSelf()) << "the hand goes with the drop";
    Step(0.4);  // the wave: every step's lines take all the blocks it placed
    EXPECT_EQ(Board().Grid().OccupiedCount(), 0) << "step " << step;
    EXPECT_EQ(Cookie::GetInt(CookieDefs::CookieGuide), step + 1);
    Step(step < 2 ? 1.6 : 1.2);
  }
  // The restart: a real game with three drawn shapes, score 0 and the level-1 banner.
  EXPECT_TRUE(Board().IsEndNewGuide());
  EXPECT_EQ(Waiting().size(), 3u);
  EXPECT_EQ(Board().GameScore(), 0);
  EXPECT_EQ(Page()->ShownScore(), 0);
  ASSERT_NE(GamePageCtrl::promptCtrl, nullptr);
  engine::Node* banner = GamePageCtrl::promptCtrl->goLevel.Get();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->IsActiveSelf());
  EXPECT_NE(banner->Find("Level/TxtLevel")->Get<engine::Label>()->Text().find('1'),
            std::string::npos);
}

TEST_F(TutorialTest, ADropOneCellOffTheGuideFailsAndClearsTheShadow) {
  Enter(false);
  const int offered = Waiting().front();
  DragShape(offered, {1, 5}, 0.05);  // free cells, but not the guided ones
  EXPECT_EQ(Shape(offered)->Status(), ShapeStatus::End);
  EXPECT_FALSE(GameItemCtrl::GameCtrl->MapCtrl->Cells->Find("BlockItem_1_5")
                   ->Get<BlockItemCtrl>()
                   ->ShowsShadow());
  Step(0.3);
  EXPECT_EQ(Shape(offered)->Status(), ShapeStatus::Init);
  EXPECT_TRUE(Widget()->IsActiveSelf());
  EXPECT_EQ(Cookie::GetInt(CookieDefs::CookieGuide), 0);
}

TEST_F(TutorialTest, TheGamePageButtonsWaitForTheTutorialExceptTheShop) {
  Enter(false);
  TapNode(&Page()->BtnPause->GetNode());
  TapNode(&Page()->BtnUpdate->GetNode());
  TapNode(&Page()->BtnHome->GetNode());
  EXPECT_EQ(calls.Count("settings"), 0);
  EXPECT_EQ(calls.Count("home"), 0);
  EXPECT_FALSE(IsOpen("PropWindow"));
  TapNode(&Page()->CoinButton->GetNode());
  EXPECT_EQ(calls.Count("shop"), 1);
}

}  // namespace
}  // namespace gb::block::test
