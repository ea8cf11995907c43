/*
 * Plays the end of a game on the real screen, with the clock stepped by hand. Each test loads a
 * board that one swipe ends and follows what comes next: the tiles turn grey, and about 1.5 s
 * later either an undo offer with a count from five or, with no undos left, the crying figure
 * appears. An offer left alone leads through that figure to the failure panel, while an undo taken
 * from it puts the game back in play.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "games/merge/rules/CompoundDefs.h"
#include "persistence/Cookie.h"
#include "persistence/GameDataManager.h"

namespace gb::test {
namespace {

// Full but for the last cell; swiping Right fills it with a 2 or a 4 and nothing can merge then.
CompoundGameData OneSwipeFromTheEnd(int undos) {
  // Only the last row can move: 8 16 8 _ becomes _ 8 16 8, and the new tile lands in the freed
  // corner. Its neighbours are then 16 above and 8 to the right, so neither a 2 nor a 4 finds a
  // partner.
  const int rows[4][4] = {{2, 4, 2, 4}, {4, 2, 4, 2}, {16, 4, 2, 4}, {8, 16, 8, 0}};
  CompoundGameData data{120, undos, {}};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (rows[r][c] != 0) data.CompoundData.push_back({c, r, rows[r][c]});
    }
  }
  return data;
}

class GameOverTest : public CompoundScreenTest {
 protected:
  // Keeps the board from before the last swipe in `before`, which is what an undo must bring back.
  // The clock has not moved since the swipe on return, so the tests count their delays from there.
  void EndTheGame(int undos) {
    SaveGame(OneSwipeFromTheEnd(undos));
    Open(5, true);
    before = Manager().Board().Snapshot();
    Key("Right");
    ASSERT_EQ(Manager().State(), CompoundDefs::StateOver) << BoardText();
  }
  // Needs the offer to be on the pop layer, as does RingFill.
  std::string CountDown() const {
    return PopLayerChild("CompoundGetProp")
        ->Find("Panel/TxtCountDown")
        ->Get<engine::Label>()
        ->Text();
  }
  float RingFill() const {
    return PopLayerChild("CompoundGetProp")
        ->Find("Panel/ImgCountDown")
        ->Get<engine::Sprite>()
        ->Fill()
        .amount;
  }
  // Asks the pictures, not the rules, and finds them by tile id; an empty board counts as all
  // grey.
  bool AllGrey() const {
    for (const BlockNumber& t : Manager().Board().Tiles()) {
      if (!Scene().View().Tiles().TileNode(t.Id)->Grey()) return false;
    }
    return true;
  }

  std::vector<NumberInfo> before;
};

// Measured from the swipe, the offer is up by 1.55 s, shows 0 at about 6.55 s and has given way to
// the figure by 7.55 s. The saved game outlives the offer and is gone once the failure panel has
// been asked for, by 9.55 s.
TEST_F(GameOverTest, OfferRunsOutIntoTheCryingFigureAndTheFailurePanel) {
  EndTheGame(3);
  Frames(1.45);
  EXPECT_EQ(PopLayerChild("CompoundGetProp"), nullptr);
  Frames(0.1);
  ASSERT_NE(PopLayerChild("CompoundGetProp"), nullptr);
  EXPECT_EQ(CountDown(), "5");
  EXPECT_EQ(PopLayerChild("CompoundGetProp")
                ->Find("Panel/BtnUndo/RevocationTxt")
                ->Get<engine::Label>()
                ->Text(),
            "x3");
  Frames(1.0);
  EXPECT_EQ(CountDown(), "4");
  EXPECT_NEAR(RingFill(), 0.7f, 0.02f);
  EXPECT_TRUE(AllGrey());
  Key("Left");  // the board is over: keys do nothing
  Frames(4.0);
  EXPECT_EQ(CountDown(), "0");
  EXPECT_FLOAT_EQ(RingFill(), 0.0f);
  Frames(1.0);
  EXPECT_EQ(PopLayerChild("CompoundGetProp"), nullptr);
  EXPECT_NE(PopLayerChild("Cry"), nullptr);
  EXPECT_TRUE(GameDataManager::ExistData(GameType::Compound));
  Frames(2.0);
  EXPECT_EQ(PopLayerChild("Cry"), nullptr);
  EXPECT_EQ(shell.failPanels, 1);
  EXPECT_FALSE(GameDataManager::ExistData(GameType::Compound));
}

TEST_F(GameOverTest, TakingTheOfferUndoesTheLastSwipeAndPlayGoesOn) {
  Cookie::SetString("GameCoin", "300");
  EndTheGame(2);
  Frames(1.6);
  Click(*PopLayerChild("CompoundGetProp")->Find("Panel/BtnUndo"));
  EXPECT_EQ(PopLayerChild("CompoundGetProp"), nullptr);
  ASSERT_NE(PopLayerChild("RevocationPanel"), nullptr);

  // Closing the undo panel brings the offer back with a fresh count.
  Frames(0.3);
  Click(*PopLayerChild("RevocationPanel")->Find("Panel/BtnClose"));
  ASSERT_NE(PopLayerChild("CompoundGetProp"), nullptr);
  EXPECT_EQ(CountDown(), "5");
  Frames(0.3);
  Click(*PopLayerChild("CompoundGetProp")->Find("Panel/BtnUndo"));
  Frames(0.3);
  Click(*PopLayerChild("RevocationPanel")->Find("Panel/BtnCoin"));
  Frames(0.3);

  EXPECT_EQ(PopLayerChild("RevocationPanel"), nullptr);
  EXPECT_EQ(Manager().Board().Snapshot(), before);
  EXPECT_FALSE(AllGrey());
  ExpectTilesMatchBoard();
  EXPECT_EQ(Manager().GetRevocationCount(), 1);
  // Eight seconds outlast both the count and the figure, so a timer surviving the undo would show
  // up here.
  Frames(8.0);  // nothing of the ended game is left running
  EXPECT_EQ(PopLayerChild("Cry"), nullptr);
  EXPECT_EQ(shell.failPanels, 0);
  Key("Right");  // the board takes swipes again
  EXPECT_NE(Manager().Board().Snapshot(), before);
}

// At 1.55 s, when the other tests would see the offer, the figure is already there.
TEST_F(GameOverTest, WithoutUndosTheCryingFigureFollowsTheGreying) {
  EndTheGame(0);
  Frames(1.55);
  EXPECT_EQ(PopLayerChild("CompoundGetProp"), nullptr);
  EXPECT_NE(PopLayerChild("Cry"), nullptr);
  EXPECT_TRUE(Node("Bottom/BtnUndo/Icon")->Grey());
  EXPECT_FALSE(Node("Bottom/BtnUndo/UndoCount")->IsActiveSelf());
}

}  // namespace
}  // namespace gb::test
