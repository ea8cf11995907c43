// The star screen in the process: the board's pictures follow the rules through drops, pops, falls
// and slides; the prop offer, the colour picker, the revival panel and the losing path; the
// keyboard cursor; leaving remembers the game for the home.
#include <gtest/gtest.h>

#include <array>

#include "engine/scene/Label.h"
#include "games/star/screen/StarLook.h"
#include "persistence/Cookie.h"
#include "persistence/GameDataManager.h"
#include "tests/games_star_screen/StarScreenFixture.h"

namespace gb::test {
namespace {

TEST_F(StarScreenTest, FreshBoardDropsInThenPicturesFollowEveryPop) {
  OpenStar(11);
  EXPECT_EQ(services.Count("gameStart"), 1);
  Frames(1.0);
  EXPECT_EQ(Manager().Board().Count(), 0);  // the level intro first
  Frames(2.8);
  ASSERT_TRUE(Manager().GetIsComplete());
  EXPECT_EQ(Text("PopStar/Top/ScoreText"), "0");
  EXPECT_EQ(Text("PopStar/Top/TargetText"), "Next 1000");
  ExpectPicturesMatchBoard();
  // Pop whatever the biggest group is, several times, letting each settle.
  for (int i = 0; i < 6 && Manager().Ready(); ++i) {
    const std::vector<StarId> group = Manager().Board().BiggestGroup();
    ASSERT_FALSE(group.empty());
    TapCell(Manager().Board().Find(group[0])->Cell);
    Frames(3.0);
    ExpectPicturesMatchBoard();
  }
  EXPECT_GT(Manager().GetCurScore(), 0);
  EXPECT_EQ(Text("PopStar/Top/ScoreText"), std::to_string(Manager().GetCurScore()));
}

TEST_F(StarScreenTest, HammerBoughtWithCoinsFromTheOffer) {
  Cookie::SetString("GameCoin", "300");
  OpenSaved({"GGY.......", "RRB......."});
  Click("PopStar/Props/BtnHammer");
  ASSERT_NE(PopLayerChild("StarPopPanel"), nullptr);
  Frames(0.3);
  Click("PopStar/PopLayer/StarPopPanel/Panel/BtnCoin");
  EXPECT_EQ(Cookie::GetString("GameCoin"), "0");
  EXPECT_EQ(services.points, std::vector<std::string>{"PopStar_Coin_Hammer"});
  Frames(0.1);
  EXPECT_EQ(PopLayerChild("StarPopPanel"), nullptr);
  EXPECT_TRUE(Node("PopStar/Middle/HammerTip")->IsActiveSelf());
  EXPECT_EQ(Text("PopStar/Props/BtnHammer/Badge/Count"), "x2");
  TapCell({0, 2});
  Frames(1.0);
  EXPECT_EQ(Manager().Board().Count(), 5);
  EXPECT_FALSE(Node("PopStar/Middle/HammerTip")->IsActiveSelf());
  ExpectPicturesMatchBoard();
}

TEST_F(StarScreenTest, ColourPickerFromAnAdvertRecoloursTheChosenStar) {
  OpenSaved({"GG........", "RB........"});
  Click("PopStar/Props/BtnMagic");
  Frames(0.3);
  Click("PopStar/PopLayer/StarPopPanel/Panel/FreeBtn");
  ASSERT_TRUE(services.PayReward());
  Frames(0.1);
  EXPECT_TRUE(Manager().IsUseMagic());
  TapCell({0, 0});
  ASSERT_TRUE(Node("PopStar/Middle/ColorPicker")->IsActiveSelf());
  Click("PopStar/Middle/ColorPicker/Color2");  // purple, green, blue, yellow: blue
  EXPECT_EQ(Manager().Board().Find(Manager().Board().At(0, 0))->color, StarColor::Blue);
  EXPECT_FALSE(Node("PopStar/Middle/ColorPicker")->IsActiveSelf());
}

TEST_F(StarScreenTest, EscapeOnTheColourPickerPutsThePaidChangeBack) {
  Cookie::SetString("GameCoin", "1000");
  OpenSaved({"GG........", "RB........"});
  Click("PopStar/Props/BtnMagic");
  Frames(0.3);
  Click("PopStar/PopLayer/StarPopPanel/Panel/BtnCoin");
  Frames(0.1);
  TapCell({0, 0});
  ASSERT_TRUE(Node("PopStar/Middle/ColorPicker")->IsActiveSelf());
  Key("Escape");
  Frames(0.1);
  EXPECT_FALSE(Node("PopStar/Middle/ColorPicker")->IsActiveSelf());
  EXPECT_FALSE(Manager().IsUseMagic());
  EXPECT_EQ(Cookie::GetString("GameCoin"), "1000");
  EXPECT_EQ(Text("PopStar/Props/BtnMagic/Badge/Count"), "x3");
  TapCell({1, 0});  // the green pair pops instead of reopening the picker
  Frames(2.0);
  EXPECT_EQ(Manager().GetCurScore(), 40);
  EXPECT_FALSE(Node("PopStar/Middle/ColorPicker")->IsActiveSelf());
}

// The end-of-level bonus rises toward the score and counts into it, but stays clear of it.
TEST_F(StarScreenTest, TheBonusLabelNeverCoversTheScore) {
  const auto box = [](const engine::Node& n) {
    const engine::Vec2 c = n.LocalToDesign({0, 0});
    return std::array<float, 4>{c.x - n.Size().x / 2, c.y - n.Size().y / 2, c.x + n.Size().x / 2,
                                c.y + n.Size().y / 2};
  };
  OpenSaved({"RGB......."});  // no pair left: the level ends at once
  for (int i = 0; i < 40; ++i) {
    Frames(0.1);
    const engine::Node* bonus = Node("PopStar/Middle/RewardLabel");
    const engine::Node* score = Node("PopStar/Top/ScoreText");
    ASSERT_TRUE(bonus != nullptr && score != nullptr);
    if (!bonus->IsActiveInHierarchy()) continue;
    const auto b = box(*bonus), s = box(*score);
    const bool overlap = b[0] < s[2] && s[0] < b[2] && b[1] < s[3] && s[1] < b[3];
    EXPECT_FALSE(overlap) << "at " << (i + 1) * 0.1 << " s the bonus spans " << b[1] << ".." << b[3]
                          << ", the score " << s[1] << ".." << s[3];
  }
}

TEST_F(StarScreenTest, LostRevivedLostAgainCriesThenTheFailurePanel) {
  OpenSaved({"RR........"});
  TapCell({0, 0});
  Frames(1.5);
  ASSERT_NE(PopLayerChild("RevivePanel"), nullptr);
  EXPECT_FALSE(GameDataManager::ExistData(GameType::PopStar));
  Frames(0.3);
  Click("PopStar/PopLayer/RevivePanel/Panel/BtnRevive");
  ASSERT_TRUE(services.PayReward());
  Frames(4.0);
  EXPECT_EQ(PopLayerChild("RevivePanel"), nullptr);
  EXPECT_EQ(Manager().Board().Count(), 100);
  EXPECT_EQ(Manager().GetCurScore(), 40);
  // The same game continued later with one pair left, short of the target, is lost for good.
  Leave();
  OpenSaved({"GG........"}, 1, 40, 1000, true);
  TapCell({0, 0});
  Frames(1.5);
  EXPECT_EQ(PopLayerChild("RevivePanel"), nullptr);
  EXPECT_NE(PopLayerChild("Cry"), nullptr);
  Frames(2.1);
  EXPECT_EQ(services.failPanels, 1);
}

TEST_F(StarScreenTest, KeyboardCursorTapsAndEscapeClosesTheOffer) {
  OpenSaved({"GG........", "RRY......."});
  Key("Right");  // the first key shows the cursor on the bottom-left star
  EXPECT_TRUE(Node("PopStar/Board/Cursor")->IsActiveSelf());
  EXPECT_EQ(Scene().Cursor(), (StarCell{0, 0}));
  EXPECT_TRUE(Node("PopStar/Board/Preview")->IsActiveSelf());  // the pair under it, with its worth
  EXPECT_EQ(Text("PopStar/Board/Preview/Label"), "2 \xE2\x98\x85  +40");
  Key("Up");
  Key("Return");
  Frames(2.0);
  EXPECT_EQ(Manager().GetCurScore(), 40);
  Click("PopStar/Props/BtnFresh");
  ASSERT_NE(PopLayerChild("StarPopPanel"), nullptr);
  Key("Escape");
  Frames(0.1);
  EXPECT_EQ(PopLayerChild("StarPopPanel"), nullptr);
}

TEST_F(StarScreenTest, LeavingRemembersTheGameAndContinues) {
  OpenStar(5);
  Frames(4.0);
  const StarGameData before = Manager().Record();
  Leave();
  EXPECT_EQ(Cookie::GetString("lastGame"), "2");
  EXPECT_EQ(services.Count("gameEnd"), 1);
  OpenStar(99, true);
  EXPECT_EQ(Manager().Record(), before);
  ExpectPicturesMatchBoard();
}

}  // namespace
}  // namespace gb::test
