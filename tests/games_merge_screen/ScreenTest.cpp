/*
 * Drives the merge screen with swipes, keys and button clicks, then checks the rules' board
 * against the tile pictures, labels, cookies and recorded shell calls. A test stores the cookies
 * or saved game it needs before Open, because the screen starts from them. Time moves by hand
 * through Frames, so the seconds between two checks decide whether a slide, a pop or a finished
 * move is being looked at. Undo tests compare the board with the manager's InfoList, taken before
 * the undo is bought.
 */
#include <gtest/gtest.h>

#include <set>

#include "ScreenFixture.h"
#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "games/merge/rules/CompoundDefs.h"
#include "games/merge/screen/RevocationPanel.h"
#include "persistence/Cookie.h"
#include "persistence/GameDataManager.h"

namespace gb::test {
namespace {

// Each direction is a quarter turn from the one before, also when the index wraps, so 12 swipes
// use each direction three times.
constexpr MoveDirection kAll[] = {MoveDirection::Left, MoveDirection::Up, MoveDirection::Right,
                                  MoveDirection::Down};

std::string KeyFor(MoveDirection md, bool letters) {
  switch (md) {
    case MoveDirection::Left:
      return letters ? "A" : "Left";
    case MoveDirection::Right:
      return letters ? "D" : "Right";
    case MoveDirection::Up:
      return letters ? "W" : "Up";
    case MoveDirection::Down:
      return letters ? "S" : "Down";
  }
  return {};
}

// The same seed, swiped once by touch and once by keys, must give the same games.
TEST_F(CompoundScreenTest, KeysSwipeExactlyAsTouches) {
  for (bool letters : {false, true}) {
    std::vector<std::string> byTouch, byKeys;
    Open(42);
    for (int i = 0; i < 12; ++i) {
      TouchSwipe(kAll[i % 4]);
      // Long enough for the slide to end, so the next swipe starts on a board at rest.
      Frames(0.25);
      byTouch.push_back(BoardText());
    }
    // Opening again with the same seed repeats the starting board and new tiles, so only the kind
    // of input differs between the two runs.
    Open(42);
    for (int i = 0; i < 12; ++i) {
      Key(KeyFor(kAll[i % 4], letters));
      Frames(0.25);
      byKeys.push_back(BoardText());
    }
    EXPECT_EQ(byTouch, byKeys) << (letters ? "W/A/S/D" : "arrows");
  }
}

// Slides, merges and new tiles leave one picture per tile, at its cell, showing its number; keys
// pressed while tiles still slide are queued, not lost.
TEST_F(CompoundScreenTest, PicturesFollowTheBoardThroughAGame) {
  Open(7);
  const char* keys[] = {"Left", "Down", "Right", "Down", "Up", "Left"};
  // Stops early when the game is over, and after 60 rounds at the latest.
  for (int i = 0; i < 60 && Manager().State() != CompoundDefs::StateOver; ++i) {
    Key(keys[i % 6]);
    // Rounds overlap by one key: round 0 presses Left and Down, round 1 Down and Right.
    Key(keys[(i + 1) % 6]);  // while the first still slides
    Frames(0.9);
    ExpectTilesMatchBoard();
    // Ends the test at the first round whose pictures disagree, so the message names the swipe
    // that caused it.
    ASSERT_FALSE(HasFailure()) << "after swipe " << i;
  }
  EXPECT_EQ(Text("ScoreCard/ScoreText"), std::to_string(Manager().GetCurScore()));
  // Proves that merges happened; otherwise the label check above could pass on a score of 0.
  EXPECT_GT(Manager().GetCurScore(), 0);
}

TEST_F(CompoundScreenTest, MergedTilePopsWhenTheSlidingTileArrives) {
  // The data is score, undos left, then tiles as {col, row, number}, so {3, 0, 2} is a 2 at the
  // right end of row 0.
  SaveGame({0, 3, {{0, 0, 2}, {3, 0, 2}}});  // row 0: 2 _ _ 2
  Open(1, true);
  // The tile at the wall keeps its id through the merge, so the id is taken before the swipe and
  // used to find its picture afterwards.
  const TileId kept = Manager().Board().At(0, 0)->Id;
  Key("Left");
  engine::Node* tile = Scene().View().Tiles().TileNode(kept);
  ASSERT_NE(tile, nullptr);
  Frames(0.1);
  EXPECT_EQ(tile->Find("Num")->Get<engine::Label>()->Text(), "2") << "changed before arrival";
  // Now 0.22 s after the key: the slide has ended and the number has changed, but the pop has not
  // yet reached full size.
  Frames(0.12);
  EXPECT_EQ(tile->Find("Num")->Get<engine::Label>()->Text(), "4");
  EXPECT_LT(tile->Scale().x, 0.95f);  // popping from 0.6
  Frames(0.3);
  ExpectTilesMatchBoard();
}

// A move's new tile may land in a cell another tile is leaving: it stays hidden until the slides
// end and only then pops in.
TEST_F(CompoundScreenTest, NewTilePopsInWhenTheSlideEnds) {
  SaveGame({0, 3, {{3, 0, 2}}});  // row 0: _ _ _ 2
  Open(1, true);
  std::set<TileId> before;
  // Moved tiles keep their ids, so the one id missing from this set after the swipe is the new
  // tile.
  for (const BlockNumber& t : Manager().Board().Tiles()) before.insert(t.Id);
  Key("Left");
  TileId added = 0;
  for (const BlockNumber& t : Manager().Board().Tiles())
    if (!before.count(t.Id)) added = t.Id;
  // 0 is the value left when no new id was found.
  ASSERT_NE(added, 0) << "the move adds a tile";
  engine::Node* tile = Scene().View().Tiles().TileNode(added);
  ASSERT_NE(tile, nullptr);
  Frames(0.1);
  EXPECT_EQ(tile->Scale().x, 0.0f) << "hidden while the slide runs";
  Frames(0.15);
  EXPECT_GT(tile->Scale().x, 0.0f) << "popping once the slide ended";
  EXPECT_LT(tile->Scale().x, 0.95f);
  Frames(0.3);
  ExpectTilesMatchBoard();
}

TEST_F(CompoundScreenTest, LabelsShowScoreBestCoinsAndUndos) {
  Cookie::SetString("GameCoin", "750");
  Cookie::SetString("CompoundHighestScore", "1234");
  // Score 96 with one undo left, which gives the "x1" below and an undo icon that is not grey.
  SaveGame({96, 1, {{0, 0, 4}, {1, 0, 8}}});
  Open(1, true);
  EXPECT_EQ(Text("ScoreCard/ScoreText"), "96");
  EXPECT_EQ(Text("BestCard/BestText"), "BEST: 1234");
  EXPECT_EQ(Text("Top/CoinChip/CoinText"), "750");
  EXPECT_EQ(Text("Bottom/BtnUndo/UndoCount/Text"), "x1");
  EXPECT_FALSE(Node("Bottom/BtnUndo/Icon")->Grey());

  Cookie::SetString("GameCoin", "900");
  EventManager::Inst().DispatchEvent(EventDefs::EventUpdateCoin);
  EXPECT_EQ(Text("Top/CoinChip/CoinText"), "900");
  // The score stays 1234 and only the wording around it changes, so the label must be rebuilt on
  // the language event.
  Cookie::SetString("CurLanguage", "DE");
  EventManager::Inst().DispatchEvent(EventDefs::EventUpdateLanguage);
  EXPECT_EQ(Text("BestCard/BestText"), "Rekord: 1234");
}

TEST_F(CompoundScreenTest, UndoBoughtWithCoinsRestoresTheBoardAndCountsDown) {
  Cookie::SetString("GameCoin", "500");
  Open(3);
  const std::vector<NumberInfo> before = Manager().Board().Snapshot();
  Key("Left");
  Frames(0.3);
  // If both tiles already stood at the left wall, Left moved nothing and left nothing to undo;
  // Right then must move them.
  if (Manager().Board().Snapshot() == before) {
    Key("Right");
    Frames(0.3);
  }
  // This is the board the undo should bring back. The score is read after the swipe, since an undo
  // does not lower it.
  const std::vector<NumberInfo> snapshot = Manager().InfoList();
  const int score = Manager().GetCurScore();

  Key("Ctrl+Z");  // as the undo button
  Frames(0.3);
  engine::Node* panel = PopLayerChild("RevocationPanel");
  ASSERT_NE(panel, nullptr);
  Key("Right");  // the panel covers the board: no swipe
  Frames(0.3);
  // Opening the panel alone undoes nothing; the board returns only once the undo is paid for.
  EXPECT_NE(Manager().Board().Snapshot(), snapshot);

  Click(*panel->Find("Panel/BtnCoin"));
  Frames(0.3);
  EXPECT_EQ(PopLayerChild("RevocationPanel"), nullptr);
  EXPECT_EQ(Manager().Board().Snapshot(), snapshot);
  EXPECT_EQ(Manager().GetCurScore(), score);  // the score stays
  // The undo costs 300: 500 - 300 = 200, both on the label and in the cookie.
  EXPECT_EQ(Text("Top/CoinChip/CoinText"), "200");
  EXPECT_EQ(Cookie::GetString("GameCoin"), "200");
  EXPECT_EQ(Text("Bottom/BtnUndo/UndoCount/Text"), "x2");
  EXPECT_EQ(shell.points, std::vector<std::string>{"Compound_Coin_Revocation"});
  ExpectTilesMatchBoard();

  Key("Ctrl+Z");  // twice in a row is refused
  EXPECT_EQ(PopLayerChild("RevocationPanel"), nullptr);
  EXPECT_EQ(shell.tips.back(), "You can't undo twice in a row");
}

TEST_F(CompoundScreenTest, ShortPurseTurnsThePriceRedAndBuysNothing) {
  // One coin less than the price of 300.
  Cookie::SetString("GameCoin", "299");
  Open(3);
  // Left and Right cannot both leave a fresh board unchanged, so there is a move to undo whatever
  // the seed placed. The wait covers both slides, as the second key is queued.
  Key("Left");
  Key("Right");
  Frames(0.6);
  Click("Bottom/BtnUndo");
  engine::Node* panel = PopLayerChild("RevocationPanel");
  ASSERT_NE(panel, nullptr);
  // Looks the label up on each call, so it reads the current colour after the coins change.
  auto outline = [&] {
    return panel->Find("Panel/BtnCoin/TxtBtnCoin/Outline0")->Get<engine::Label>()->GetColor();
  };
  EXPECT_EQ(outline(), RevocationPanel::PriceOutlineShort);
  Frames(0.3);
  Click(*panel->Find("Panel/BtnCoin"));
  // A refused purchase keeps the panel open and takes no coins.
  EXPECT_NE(PopLayerChild("RevocationPanel"), nullptr);
  EXPECT_EQ(shell.tips.back(), "Not enough gold coins to use");
  EXPECT_EQ(Cookie::GetString("GameCoin"), "299");

  Cookie::SetString("GameCoin", "2299");  // bought in the shop while the panel is open
  EventManager::Inst().DispatchEvent(EventDefs::EventUpdateCoin);
  EXPECT_EQ(outline(), RevocationPanel::PriceOutline);

  Key("Escape");
  Frames(0.05);
  EXPECT_EQ(PopLayerChild("RevocationPanel"), nullptr);
}

TEST_F(CompoundScreenTest, AdvertUndoIsGrantedWhenTheAdvertPays) {
  Open(3);
  Key("Left");
  Key("Right");
  Frames(0.6);
  const std::vector<NumberInfo> snapshot = Manager().InfoList();
  Click("Bottom/BtnUndo");
  engine::Node* panel = PopLayerChild("RevocationPanel");
  ASSERT_NE(panel, nullptr);
  Frames(0.3);
  Click(*panel->Find("Panel/ADButton"));
  // The shell double keeps the reward callback instead of showing an advert; calling it below
  // plays the part of an advert watched to the end.
  ASSERT_TRUE(shell.pendingReward);
  EXPECT_NE(PopLayerChild("RevocationPanel"), nullptr);  // waiting for the advert
  shell.pendingReward();
  Frames(0.05);
  EXPECT_EQ(PopLayerChild("RevocationPanel"), nullptr);
  EXPECT_EQ(Manager().Board().Snapshot(), snapshot);
  // An undo paid for by advert uses up the count just as one bought with coins does.
  EXPECT_EQ(Manager().GetRevocationCount(), 2);
}

TEST_F(CompoundScreenTest, ContinuedGameHasNoUndoYet) {
  SaveGame({40, 2, {{1, 1, 8}, {2, 2, 4}, {3, 3, 2}}});
  Open(1, true);
  // Opening the saved game clears the load flag.
  EXPECT_FALSE(GameDataManager::isLoadData());
  ExpectTilesMatchBoard();
  // Just the three saved tiles: continuing adds no starting tiles.
  EXPECT_EQ(Manager().Board().Tiles().size(), 3u);
  Key("Ctrl+Z");
  EXPECT_EQ(shell.tips, std::vector<std::string>{"Nothing to undo yet"});
}

TEST_F(CompoundScreenTest, ButtonsReachTheBoxAndLeavingMarksTheLastGame) {
  Open(1);
  for (const char* path : {"Top/BtnHome", "Top/BtnSet", "Top/BtnShop", "Bottom/BtnRank"}) {
    Click(path);
  }
  // The whole list is compared, so the order counts and an extra call would fail. "gameStart"
  // comes from Open, the rest from the four clicks.
  EXPECT_EQ(shell.calls,
            (std::vector<std::string>{"gameStart", "home", "settings", "shop", "rank"}));
  Leave();
  EXPECT_EQ(Cookie::GetString("lastGame"), "3");
  EXPECT_EQ(shell.calls.back(), "gameEnd");
}

}  // namespace
}  // namespace gb::test
