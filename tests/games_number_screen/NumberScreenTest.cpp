// The number screen in the process: aiming by drag, tap and keys, pictures following the board,
// props and the gift through their panels, the end of a game, leaving and continuing, idle frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "NumberScreenFixture.h"
#include "engine/scene/Label.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"
#include "games/number/rules/BlockPointUtils.h"
#include "games/number/rules/NumberDefs.h"
#include "persistence/Cookie.h"
#include "persistence/GameDataManager.h"

namespace gb::test {
namespace {

// Builds a saved game from the blocks on the board plus the waiting one, which is stored as a last
// entry at row and column -1. A waiting 16 raises HighestExponent to at least 4; a higher default
// is kept.
NumberGameData Board(std::vector<NumberBlockInfo> blocks, int waiting) {
  NumberGameData d;
  d.GameInfo = std::move(blocks);
  d.GameInfo.push_back({-1, -1, false, waiting, waiting});
  d.HighestExponent = std::max(d.HighestExponent, Log2(waiting));  // a waiting block it could draw
  return d;
}

TEST_F(NumberScreenTest, FreshBoardShowsTheWaitingBlockAndDisplays) {
  OpenNumber();
  EXPECT_TRUE(Manager().Board().BoardEmpty());
  engine::Node* waiting = Scene().View().Blocks().NodeOf(Manager().WaitingId());
  ASSERT_NE(waiting, nullptr);
  // The next value is written on the block, not only told by its colour.
  EXPECT_EQ(waiting->Find("Num")->Get<engine::Label>()->Text(),
            std::to_string(Manager().WaitingPoint()));
  // A new block waits over the middle column, which the key tests below count their steps from.
  EXPECT_NEAR(waiting->Position().x, Launcher(2).x, 0.5);
  EXPECT_EQ(Text("Number/ScoreRow/ScoreText"), "0");
  EXPECT_EQ(Text("Number/ScoreRow/BtnGift/GiftText"), "0/10");
  EXPECT_EQ(Text("Number/Bottom/BtnHammer/Count/Text"), "x3");
  EXPECT_EQ(Text("Number/Top/CoinChip/CoinText"), "1000");
  EXPECT_EQ(services.Count("gameStart"), 1);
}

// The first game's guide: its tip leaves the home button, the purse, the best and the score in
// sight at both steps.
TEST_F(NumberScreenTest, TheGuidesTipCoversNoDisplay) {
  // Left, bottom, right and top edges in design units, taken from the node's centre and its size.
  const auto box = [](const engine::Node& n) {
    const engine::Vec2 c = n.LocalToDesign({0, 0});
    return std::array<float, 4>{c.x - n.Size().x / 2, c.y - n.Size().y / 2, c.x + n.Size().x / 2,
                                c.y + n.Size().y / 2};
  };
  OpenNumber(7, 1000, nullptr, true);
  for (int step = 1; step <= 2; ++step) {
    SCOPED_TRACE(step);
    const engine::Node* tip = Node("Number/PopLayer/GuideLayer/GuidePanel/Tip");
    ASSERT_NE(tip, nullptr);
    const auto t = box(*tip);
    for (const char* shown : {"Number/Top/BtnHome", "Number/Top/CoinChip",
                              "Number/ScoreRow/BestText", "Number/ScoreRow/ScoreText"}) {
      const auto d = box(*Node(shown));
      // Two boxes overlap only if they do so on both axes; edges that merely touch pass.
      EXPECT_FALSE(t[0] < d[2] && d[0] < t[2] && t[1] < d[3] && d[1] < t[3]) << shown;
    }
    // The guide asks for column 2 first and column 3 second, and the pause lets the shot finish
    // before the next step is measured.
    TapColumn(step == 1 ? 2 : 3);
    Frames(2.0);
  }
}

TEST_F(NumberScreenTest, ScreenButtonsAskTheBox) {
  OpenNumber();
  const std::pair<const char*, const char*> buttons[] = {{"Number/Top/BtnHome", "home"},
                                                         {"Number/Top/BtnSet", "settings"},
                                                         {"Number/Top/BtnShop", "shop"},
                                                         {"Number/Top/BtnRank", "rank"}};
  for (const auto& [path, call] : buttons) {
    Click(path);
    EXPECT_EQ(services.Count(call), 1) << path;
  }
}

TEST_F(NumberScreenTest, DragShowsTheColumnAndReleaseShootsThere) {
  OpenNumber();
  Press(Launcher(0));
  Frames(0.1);
  // The pointer ends 200 units above the launcher row, at y -209.4, which is over row 5 of the
  // board. Only its x may decide the column.
  Move(Launcher(3) + engine::Vec2{0, 200});
  Frames(0.1);
  engine::Node* highlight = Node("Number/Highlight");
  EXPECT_TRUE(highlight->IsActiveSelf());
  EXPECT_NEAR(highlight->Position().x, NumberLayout::CellCentre(0, 3).x, 0.5);
  EXPECT_NEAR(Scene().View().Blocks().NodeOf(Manager().WaitingId())->Position().x, Launcher(3).x,
              0.5);
  Release(Launcher(3) + engine::Vec2{0, 200});
  Frames(1.0);
  EXPECT_FALSE(highlight->IsActiveSelf());
  EXPECT_FALSE(Manager().Board().At(0, 3).Empty());
  ExpectPicturesMatchBoard();
}

TEST_F(NumberScreenTest, TapAndKeysShootWhereTheyAim) {
  struct Case {
    std::vector<std::string> keys;
    int column;
  };
  // Aiming starts at column 2: Left gives 1, two A presses give 0, and a third D stays at column 4
  // because there is no column 5. The last key of each case is the one that shoots.
  const Case cases[] = {{{"Left", "Space"}, 1},
                        {{"A", "A", "Return"}, 0},
                        {{"Right", "Up"}, 3},
                        {{"D", "D", "D", "Space"}, 4},
                        {{"Keypad Enter"}, 2}};
  for (const Case& c : cases) {
    // Opened afresh for each case, so the board is empty and the shot must land in row 0 of its
    // column.
    OpenNumber();
    for (const std::string& k : c.keys) Key(k);
    Frames(1.0);
    EXPECT_FALSE(Manager().Board().At(0, c.column).Empty()) << c.keys.back();
  }
  OpenNumber();
  TapColumn(4);
  Frames(1.0);
  EXPECT_FALSE(Manager().Board().At(0, 4).Empty());
}

TEST_F(NumberScreenTest, PicturesFollowTheBoardThroughAGame) {
  OpenNumber(11);
  const char* keys[] = {"Left", "Right", "Right", "Left", "A", "D"};
  // Ends at the game over or after 80 shots, whichever comes first.
  for (int i = 0; i < 80 && !Manager().IsOver(); ++i) {
    Key(keys[i % 6]);
    Key("Space");
    Frames(2.5);
    ExpectPicturesMatchBoard();
    // A failed check inside the helper does not end this test, so the loop stops here and names
    // the shot that broke the match.
    ASSERT_FALSE(HasFailure()) << "after shot " << i;
    EXPECT_EQ(Text("Number/ScoreRow/ScoreText"), std::to_string(Manager().CurScore()));
  }
  EXPECT_GT(Manager().CurScore(), 0);
}

TEST_F(NumberScreenTest, IdleBoardLeavesNothingToAnimateOrWakeFor) {
  OpenNumber();
  TapColumn(1);
  Frames(3.0);
  EXPECT_FALSE(engine::MainTweens().HasActive());
  // No value means that no timer is pending, so nothing would wake an idle screen.
  EXPECT_FALSE(engine::MainScheduler().NextDueIn().has_value());
}

TEST_F(NumberScreenTest, HammerBoughtWithCoinsSmashesATappedBlock) {
  // The 2 sits right below the 8 in column 0, so removing the 8 leaves a gap that it has to close.
  // The purse of 300 is spent to the last coin.
  const NumberGameData saved = Board({{0, 0, false, 8, -1}, {1, 0, false, 2, -1}}, 16);
  OpenNumber(1, 300, &saved);
  Click("Number/Bottom/BtnHammer");
  Frames(0.3);
  ASSERT_NE(Scene().View().PopLayer().Find("PropPanel"), nullptr);
  Click("Number/PopLayer/PropPanel/Panel/BtnCoin");
  EXPECT_EQ(Cookie::GetString("GameCoin"), "0");
  EXPECT_EQ(services.points, (std::vector<std::string>{"NumberGame_Coin_Hammer"}));
  Frames(0.3);
  EXPECT_TRUE(Node("Number/HammerTip")->IsActiveSelf());
  // A tap on the 8 smashes it; the 2 moves up.
  Press(NumberLayout::CellCentre(0, 0));
  // With the hammer in hand a tap on a cell picks that block instead of shooting the waiting one.
  Release(NumberLayout::CellCentre(0, 0));
  Frames(1.0);
  EXPECT_FALSE(Node("Number/HammerTip")->IsActiveSelf());
  EXPECT_EQ(Manager().Board().At(0, 0).Point, 2);
  EXPECT_EQ(Text("Number/Bottom/BtnHammer/Count/Text"), "x2");
  ExpectPicturesMatchBoard();
}

TEST_F(NumberScreenTest, RefreshByAdvertChangesTheWaitingBlock) {
  const NumberGameData saved = Board({{0, 0, false, 8, -1}}, 16);
  // With an empty purse the advert is the only way to get the refresh.
  OpenNumber(1, 0, &saved);
  Click("Number/Bottom/BtnFresh");
  Click("Number/PopLayer/PropPanel/Panel/FreeBtn");
  ASSERT_EQ(services.rewardAds, (std::vector<AdType>{AdType::Fresh}));
  // The panel only asks for the advert; the refresh comes when the fixture pays the reward.
  EXPECT_TRUE(services.PayReward());
  Frames(0.5);
  EXPECT_EQ(Manager().FreshCount(), 2);
  EXPECT_EQ(Scene().View().PopLayer().Find("PropPanel"), nullptr);
  EXPECT_NE(Manager().WaitingPoint(), 16);
  ExpectPicturesMatchBoard();
}

TEST_F(NumberScreenTest, GiftPanelClosedPaysTheCoinsIntoThePurse) {
  NumberGameData saved = Board({{0, 0, false, 8, -1}}, 16);
  saved.CoinCount = 3;
  OpenNumber(1, 100, &saved);
  Click("Number/ScoreRow/BtnGift");
  Frames(0.3);
  EXPECT_EQ(Text("Number/PopLayer/GiftPanel/Panel/NumberText"), "3/10");
  EXPECT_EQ(Text("Number/PopLayer/GiftPanel/Panel/BtnAdvert/FreeCountText"), "+90");
  Key("Escape");  // closes the panel as its close button does
  Frames(1.5);
  // The 3 collected coins join the 100 in the purse, and the gift counter starts again from 0.
  EXPECT_EQ(Cookie::GetString("GameCoin"), "103");
  EXPECT_EQ(Text("Number/ScoreRow/BtnGift/GiftText"), "0/10");
  EXPECT_EQ(Text("Number/Top/CoinChip/CoinText"), "103");
}

TEST_F(NumberScreenTest, GameOverRunsTheCryThenTheSharedFailurePanel) {
  std::vector<NumberBlockInfo> column;
  // From row 0 down the column reads 2, 4, 2, 4, 2, 4, 8. No two neighbours are equal and the
  // waiting 2 does not match the 8, so the shot finds a full column and nothing to merge.
  for (int r = 0; r < 7; ++r) column.push_back({r, 0, false, r == 6 ? 8 : (r % 2 ? 4 : 2), -1});
  const NumberGameData saved = Board(column, 2);
  OpenNumber(1, 0, &saved);
  TapColumn(0);
  EXPECT_TRUE(Manager().IsOver());
  // The save must be gone as soon as the game is over, before the closing animation, or a finished
  // game could be continued.
  EXPECT_FALSE(GameDataManager::ExistData(GameType::NumberGame));
  Frames(1.0);  // seven blocks turn grey, then the figure cries
  EXPECT_NE(Scene().View().PopLayer().Find("Cry"), nullptr);
  EXPECT_EQ(services.failPanels, 0);
  // About 3.1 seconds after the shot the figure has left and the panel has been asked for exactly
  // once.
  Frames(2.1);
  EXPECT_EQ(Scene().View().PopLayer().Find("Cry"), nullptr);
  EXPECT_EQ(services.failPanels, 1);
}

TEST_F(NumberScreenTest, LeavingMarksTheGameAndAContinueRestoresIt) {
  OpenNumber(5);
  TapColumn(1);
  Frames(1.0);
  TapColumn(3);
  Frames(1.0);
  // Taken once the second shot has settled, as the state that the continued game has to equal.
  const NumberGameData before = Manager().Snapshot();
  Leave();
  EXPECT_EQ(Cookie::GetString("lastGame"), "0");
  ASSERT_TRUE(GameDataManager::ExistData(GameType::NumberGame));
  // Opened directly, since OpenNumber without a saved game would start a new one. The generator is
  // not seeded again, so the state has to come from the save and not from repeated draws.
  Open(
      "Number",
      [this] { return std::make_unique<NumberScene>(Services(GameType::NumberGame), &rng); }, true);
  Frames(0.3);
  EXPECT_EQ(Manager().Snapshot(), before);
  ExpectPicturesMatchBoard();
}

}  // namespace
}  // namespace gb::test
