// The sliding-tile controller: the guide, touches and keys, the clock and saving, the size
// panel, the success sequence with best times, and the faults of the rules as first written.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "KlotskiFixture.h"

namespace gb::test {
namespace {

constexpr const char* kGuideBoard = "1 2 4 _ / 5 6 3 8 / 9 10 7 12 / 13 14 11 15";
constexpr const char* kSolved4 = "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 _";

class KlotskiGuide : public KlotskiFixture {};

TEST_F(KlotskiGuide, ThreeTouchesSolveTheGuideBoardAndLeaveNoRecord) {
  Prepare(false);
  KlotskiManager& m = Open();
  EXPECT_EQ(Now(), kGuideBoard);
  EXPECT_EQ(view.guideShown, std::vector<int>{0});
  EXPECT_FALSE(view.startShown);
  EXPECT_EQ(m.GetGameState(), GameState::Playing);
  // Only tile 4 reacts at the first step, even the tile beside the hole.
  for (int other : {8, 3, 1, 15}) {
    m.OntouchStart(other);
    m.OnTouchEnd();
    Frames(0.15);
  }
  EXPECT_EQ(Now(), kGuideBoard);
  Tap(4);
  EXPECT_EQ(Now(), "1 2 _ 4 / 5 6 3 8 / 9 10 7 12 / 13 14 11 15");
  EXPECT_EQ(view.guideShown, (std::vector<int>{0, 1}));
  Tap(11);
  EXPECT_EQ(view.guideShown, (std::vector<int>{0, 1, 2}));
  Frames(1.0);  // the clock runs through the guide
  Tap(15);
  EXPECT_EQ(Now(), kSolved4);
  EXPECT_EQ(store.GetString("KlotskiGuide"), "1");
  EXPECT_EQ(m.GetGameState(), GameState::End);
  EXPECT_TRUE(view.successEffect);
  EXPECT_TRUE(view.success.empty());
  Frames(2.0);
  ASSERT_EQ(view.success.size(), 1u);
  EXPECT_FALSE(view.successEffect);
  EXPECT_FALSE(view.success[0].IsNewRecord);
  EXPECT_EQ(view.success[0].Size, 4);
  EXPECT_EQ(store.GetString("KlotskiTime4"), "0");
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "insert"), 0);
  EXPECT_FALSE(store.HasGame()) << "the guide never saves";
}

// A touch on the guide's tile while it still slides must not slide it back: the step advances
// only when the slide ends, so the guide would move on from an unsolved board.
TEST_F(KlotskiGuide, TouchingTheGuideTileAgainDuringItsSlideDoesNothing) {
  Prepare(false);
  KlotskiManager& m = Open();
  m.OntouchStart(4);
  m.OnTouchEnd();  // the release re-enables touches at once
  m.OntouchStart(4);
  m.OnTouchEnd();
  Frames(0.15);
  EXPECT_EQ(Now(), "1 2 _ 4 / 5 6 3 8 / 9 10 7 12 / 13 14 11 15");
  EXPECT_EQ(m.GuideStep(), 2);
  EXPECT_EQ(m.GetTouchPoint(), 11);
}

// Keys finish the guide as touches do: the second step's tile stands three cells from the hole,
// and the key in its direction slides its whole run. Other keys do nothing.
TEST_F(KlotskiGuide, KeysFinishTheGuide) {
  Prepare(false);
  KlotskiManager& m = Open();
  const struct {
    MoveDirection wrong, right;
    const char* after;
  } steps[] = {
      {MoveDirection::Left, MoveDirection::Right, "1 2 _ 4 / 5 6 3 8 / 9 10 7 12 / 13 14 11 15"},
      {MoveDirection::Down, MoveDirection::Up, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 _ 15"},
      {MoveDirection::Right, MoveDirection::Left, kSolved4},
  };
  for (const auto& s : steps) {
    const std::string before = Now();
    m.KeyMove(s.wrong);
    Frames(0.15);
    EXPECT_EQ(Now(), before);
    m.KeyMove(s.right);
    Frames(0.15);
    EXPECT_EQ(Now(), s.after);
  }
  EXPECT_EQ(store.GetString("KlotskiGuide"), "1");
  EXPECT_EQ(m.GetGameState(), GameState::End);
}

TEST_F(KlotskiGuide, ButtonsAreRefusedUntilTheGuideIsDone) {
  Prepare(false);
  KlotskiManager& m = Open();
  m.OnHomeClick();
  m.OnRankClick();
  m.OnOpenSetClick();
  m.OnShowSelectClick();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_FALSE(view.selectOpen);
  EXPECT_EQ(view.buttonSounds, 0);
}

class KlotskiPlay : public KlotskiFixture {
 protected:
  void SetUp() override { Prepare(true); }
};

TEST_F(KlotskiPlay, OpensOnAnOrderedBoardOfTheRememberedSizeUnderTheSizePanel) {
  store.SetString("KlotskiLevel", "6");
  KlotskiManager& m = Open();
  EXPECT_EQ(m.GetMapSize(), 6);
  EXPECT_TRUE(m.Board().IsSolved());
  EXPECT_EQ(m.GetGameState(), GameState::Start);
  EXPECT_TRUE(view.selectOpen);
  EXPECT_EQ(view.selectMarked, 6);
  EXPECT_TRUE(view.startShown);
  // Touches wait for the start button.
  m.OntouchStart(35);
  Frames(0.2);
  EXPECT_TRUE(m.Board().IsSolved());
  store.SetString("KlotskiLevel", "12");
  EXPECT_EQ(Open().GetMapSize(), 4) << "a stored size outside 3..8 falls back to 4";
}

TEST_F(KlotskiPlay, StartShufflesAndStartsTheClock) {
  KlotskiManager& m = Open();
  m.OnSelectClick(5);
  EXPECT_EQ(store.GetString("KlotskiLevel"), "5");
  EXPECT_FALSE(view.selectOpen);
  m.OnStartClick();
  EXPECT_EQ(view.startEffects, 1);
  EXPECT_FALSE(view.startShown);
  EXPECT_FALSE(m.Board().IsSolved());
  EXPECT_EQ(m.GetGameState(), GameState::Playing);
  Frames(61.05);
  EXPECT_EQ(view.times.back(), "01:01");
}

TEST_F(KlotskiPlay, ATouchSlidesOneRunAndTheSlideEndAloneLetsTheNextTouchIn) {
  KlotskiManager& m = Continue(4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 _ 15", 0);
  m.OntouchStart(3);  // column above the hole: 3, 7, 11 slide down
  EXPECT_EQ(m.GetGameState(), GameState::WaitingForMoveToEnd);
  EXPECT_EQ(view.slides, (std::vector<Slid>{{11, {2, 3}}, {7, {2, 2}}, {3, {2, 1}}}));
  EXPECT_EQ(m.Moves(), 1);
  m.OntouchStart(5);  // no release yet: ignored
  Frames(0.12);
  EXPECT_EQ(m.GetGameState(), GameState::Playing) << "the slide's end, without a release";
  EXPECT_EQ(Now(), "1 2 _ 4 / 5 6 3 8 / 9 10 7 12 / 13 14 11 15");
  EXPECT_EQ(view.slides.size(), 3u);
  m.OntouchStart(1);
  EXPECT_EQ(Now(), "_ 1 2 4 / 5 6 3 8 / 9 10 7 12 / 13 14 11 15");
}

TEST_F(KlotskiPlay, ReleaseDuringASlideReenablesTouchesAtOnce) {
  KlotskiManager& m = Continue(3, "1 2 3 / 4 5 6 / 7 _ 8", 0);
  m.OntouchStart(8);
  m.OnTouchEnd();
  EXPECT_EQ(m.GetGameState(), GameState::Playing);
  m.OntouchStart(6);  // the hole is under 6 now
  EXPECT_EQ(Now(), "1 2 3 / 4 5 _ / 7 8 6");
  Frames(0.2);
  EXPECT_EQ(m.GetGameState(), GameState::Playing);
  EXPECT_EQ(m.Moves(), 2);
}

TEST_F(KlotskiPlay, NotesSoundOncePerMoveAndOncePerTileGoingRight) {
  KlotskiManager& m = Continue(4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 _", 0);
  m.OntouchStart(13);  // right, three tiles
  Frames(0.15);
  EXPECT_EQ(view.notes.size(), 3u);
  m.OntouchStart(1);  // down, three tiles
  Frames(0.15);
  EXPECT_EQ(view.notes.size(), 4u);
  for (const std::string& note : view.notes) {
    EXPECT_EQ(note.substr(0, 2), std::to_string(m.MainSoundIndex()) + "_");
  }
}

TEST_F(KlotskiPlay, KeysMoveTheTileBesideTheHoleIntoItAndWaitForASlide) {
  KlotskiManager& m = Continue(3, "1 2 3 / 4 _ 5 / 6 7 8", 0);
  const struct {
    const char* key;
    MoveDirection md;
    const char* after;
  } steps[] = {
      {"Left", MoveDirection::Left, "1 2 3 / 4 5 _ / 6 7 8"},
      {"Up", MoveDirection::Up, "1 2 3 / 4 5 8 / 6 7 _"},
      {"Right", MoveDirection::Right, "1 2 3 / 4 5 8 / 6 _ 7"},
      {"Down", MoveDirection::Down, "1 2 3 / 4 _ 8 / 6 5 7"},
  };
  for (const auto& s : steps) {
    m.KeyMove(s.md);
    Frames(0.15);
    EXPECT_EQ(Now(), s.after) << s.key;
  }
  m.KeyMove(MoveDirection::Down);
  Frames(0.15);
  m.KeyMove(MoveDirection::Down);  // nothing above the hole: no move
  Frames(0.15);
  EXPECT_EQ(Now(), "1 _ 3 / 4 2 8 / 6 5 7");
  // Keys pressed during a slide wait for it, in order; one that moves nothing is passed over.
  m.KeyMove(MoveDirection::Up);
  m.KeyMove(MoveDirection::Left);
  m.KeyMove(MoveDirection::Left);
  m.KeyMove(MoveDirection::Down);
  EXPECT_EQ(m.QueuedKeys(), 3u);
  Frames(0.5);
  EXPECT_EQ(Now(), "1 2 _ / 4 8 3 / 6 5 7");
}

// A held key's auto-repeat: seven keys 33 ms apart, each slide 0.1 s, make seven moves.
TEST_F(KlotskiPlay, AHeldKeysRepeatsAreAllPlayed) {
  std::string picture = "1 2 3 4 5 6 7 _";
  for (int r = 1, v = 8; r < 8; ++r) {
    picture += " /";
    for (int c = 0; c < 8; ++c) picture += " " + std::to_string(v++);
  }
  picture.replace(picture.size() - 5, 5, "63 62");  // a board that can be solved
  KlotskiManager& m = Continue(8, picture, 0);
  for (int i = 0; i < 7; ++i) {
    m.KeyMove(MoveDirection::Right);
    Frames(0.033);
  }
  Frames(1.0);
  EXPECT_EQ(m.Moves(), 7);
  EXPECT_EQ(Now().substr(0, 16), "_ 1 2 3 4 5 6 7 ");
}

TEST_F(KlotskiPlay, TheClockSavesOncePerSecondAndOnEveryMoveNotEveryFrame) {
  KlotskiManager& m = Continue(3, "1 2 3 / 4 5 6 / 7 _ 8", 0);
  const int before = store.saves;
  const std::size_t shown = view.times.size();
  Frames(10.05);
  EXPECT_EQ(store.saves - before, 10);
  EXPECT_EQ(view.times.size() - shown, 10u) << "the time label changes once per second";
  m.OntouchStart(7);
  Frames(0.12);
  EXPECT_EQ(store.saves - before, 11);
  // Leaving mid-game saves the clock where it stands.
  Frames(0.43);
  m.Close();
  const auto saved = store.LoadGame();
  ASSERT_TRUE(saved);
  EXPECT_NEAR(saved->TotalTime, 10.6, 1e-9);
  EXPECT_EQ(store.GetString("lastGame"), "4");
}

TEST_F(KlotskiPlay, ContinueRestoresBoardClockAndMoves) {
  KlotskiManager& m = Continue(5,
                               "1 2 3 4 5 / 6 7 8 9 10 / 11 12 13 14 15 / 16 17 18 19 20 / "
                               "21 22 23 _ 24",
                               65.5, 12);
  EXPECT_EQ(m.GetMapSize(), 5);
  EXPECT_EQ(m.GetTotalTime(), 65.5);
  EXPECT_EQ(m.Moves(), 12);
  EXPECT_EQ(view.moves, 12);
  EXPECT_EQ(view.times.back(), "01:05");
  EXPECT_EQ(m.GetGameState(), GameState::Playing);
  EXPECT_FALSE(view.startShown);
  EXPECT_FALSE(store.IsLoadData()) << "the continue flag is cleared";
}

// The size panel over a game in play pauses it; before, the game ran on under the panel on an
// ordered board that was saved every frame, and two touches made a record of a few seconds.
TEST_F(KlotskiPlay, TheSizePanelPausesAGameInPlay) {
  KlotskiManager& m = Continue(3, "1 2 3 / 4 5 6 / 7 _ 8", 30);
  m.OnShowSelectClick();
  EXPECT_TRUE(view.selectOpen);
  EXPECT_TRUE(m.IsPaused());
  const std::string board = Now();
  Frames(5.0);
  EXPECT_EQ(m.GetTotalTime(), 30.0);
  m.OntouchStart(8);
  m.KeyMove(MoveDirection::Left);
  Frames(0.2);
  EXPECT_EQ(Now(), board);
  m.OnSelectBackClick();
  EXPECT_FALSE(view.selectOpen);
  Frames(1.0);
  EXPECT_NEAR(m.GetTotalTime(), 31.0, 1e-9);
  m.OntouchStart(8);
  Frames(2.2);
  EXPECT_TRUE(m.Board().IsSolved());
  EXPECT_EQ(view.success.size(), 1u);
  // Choosing a size instead starts an ordered board waiting for the start button.
  KlotskiManager& again = Continue(3, "1 2 3 / 4 5 6 / 7 _ 8", 30);
  again.OnShowSelectClick();
  again.OnSelectClick(3);
  EXPECT_EQ(again.GetGameState(), GameState::Start);
  EXPECT_EQ(again.GetTotalTime(), 0);
  again.OntouchStart(8);
  Frames(0.3);
  EXPECT_TRUE(again.Board().IsSolved());
  Frames(2.2);
  EXPECT_EQ(view.success.size(), 1u) << "the ordered board waits for the start button";
}

TEST_F(KlotskiPlay, SizePanelBackGoesHomeFromTheOrderedBoard) {
  KlotskiManager& m = Open();
  m.OnSelectBackClick();
  EXPECT_EQ(view.calls, std::vector<std::string>{"loadHome"});
  m.CloseSelectPanel();  // Escape instead: the ordered board with its start button
  EXPECT_FALSE(view.selectOpen);
  EXPECT_EQ(m.GetGameState(), GameState::Start);
}

struct SolveCase {
  const char* name;
  const char* stored;  // best before
  double seconds;      // clock of the solve
  const char* bestAfter;
  const char* bestText;
  bool mark;
};

TEST_F(KlotskiPlay, BestTimesPerSize) {
  const SolveCase cases[] = {
      {"first solve", "0", 75.5, "75.5", "01:15", false},
      {"slower solve", "60", 75.5, "60", "01:00", false},
      {"faster solve", "90", 75.5, "75.5", "01:15", true},
      {"damaged best counts as none", "soon", 75.5, "75.5", "01:15", false},
  };
  for (const SolveCase& c : cases) {
    SCOPED_TRACE(c.name);
    view = RecordingKlotskiView{};
    store.SetString("KlotskiTime5", c.stored);
    KlotskiManager& m = Continue(5,
                                 "1 2 3 4 5 / 6 7 8 9 10 / 11 12 13 14 15 / 16 17 18 19 20 / "
                                 "21 22 23 _ 24",
                                 c.seconds);
    m.OntouchStart(24);
    timer.Advance(0.1);  // no frames: the clock stays where the record left it
    EXPECT_FALSE(store.HasGame()) << "a solve deletes the saved game";
    EXPECT_EQ(m.GetGameState(), GameState::End);
    m.OnHomeClick();
    m.OnRankClick();
    m.OnShowSelectClick();
    EXPECT_TRUE(view.calls.empty()) << "home, rank and size wait for the success panel";
    timer.Advance(2.0);
    ASSERT_EQ(view.success.size(), 1u);
    EXPECT_EQ(view.success[0].TimeTxt, "01:15");
    EXPECT_EQ(view.success[0].BestTxt, c.bestText);
    EXPECT_EQ(view.success[0].IsNewRecord, c.mark);
    EXPECT_EQ(store.GetString("KlotskiTime5"), c.bestAfter);
    EXPECT_EQ(view.calls, std::vector<std::string>{"insert"});
    EXPECT_TRUE(view.posted.empty()) << "only 8 x 8 times go to the ranking";
  }
  // The next visit finds no saved game to continue.
  view = RecordingKlotskiView{};
  store.SetLoad(true);
  Open();
  EXPECT_TRUE(view.selectOpen);
  EXPECT_EQ(manager->GetGameState(), GameState::Start);
}

TEST_F(KlotskiPlay, AnEightByEightSolveUploadsItsWholeSeconds) {
  std::string picture;
  for (int k = 1; k <= 62; ++k) picture += std::to_string(k) + (k % 8 == 0 ? " / " : " ");
  picture += "_ 63";
  KlotskiManager& m = Continue(8, picture, 125.7);
  m.OntouchStart(63);
  timer.Advance(2.2);
  EXPECT_EQ(view.posted, std::vector<int>{125});
}

// Only a shuffled board solved sets a best time: an ordered board made playable by hand
// (the old size-panel path) is no record.
TEST_F(KlotskiPlay, AnUnshuffledBoardSolvedSetsNoRecord) {
  KlotskiManager& m = Open();
  m.OnSelectClick(3);
  m.SetGameState(GameState::Playing);
  m.OntouchStart(8);
  m.OnTouchEnd();
  Frames(1.0);
  m.OntouchStart(8);
  m.OnTouchEnd();
  Frames(2.5);
  ASSERT_EQ(view.success.size(), 1u);
  EXPECT_EQ(store.GetString("KlotskiTime3"), "0");
}

TEST_F(KlotskiPlay, SuccessPanelRestartAndEscape) {
  KlotskiManager& m = Continue(3, "1 2 3 / 4 5 6 / 7 _ 8", 20);
  m.OntouchStart(8);
  timer.Advance(2.2);
  m.OnSuccessRestartClick();
  EXPECT_FALSE(view.successOpen);
  EXPECT_EQ(m.GetGameState(), GameState::Playing);
  EXPECT_EQ(m.GetTotalTime(), 0);
  EXPECT_FALSE(m.Board().IsSolved());
  EXPECT_NE(std::find(view.stopped.begin(), view.stopped.end(), "firework"), view.stopped.end());
  // Escape on the success panel: a fresh ordered board of the size, waiting for start.
  KlotskiManager& again = Continue(3, "1 2 3 / 4 5 6 / 7 _ 8", 20);
  again.OntouchStart(8);
  timer.Advance(2.2);
  again.CloseSuccessPanel();
  EXPECT_EQ(again.GetGameState(), GameState::Start);
  EXPECT_TRUE(view.startShown);
}

TEST_F(KlotskiPlay, SettingsRestartDealsANewBoardUnlessWaitingForStart) {
  KlotskiManager& m = Open();
  m.RestartFromSettings();
  EXPECT_EQ(m.GetGameState(), GameState::Start);
  EXPECT_TRUE(m.Board().IsSolved());
  KlotskiManager& playing = Continue(3, "1 2 3 / 4 5 6 / 7 _ 8", 42);
  playing.RestartFromSettings();
  EXPECT_EQ(playing.GetGameState(), GameState::Playing);
  EXPECT_EQ(playing.GetTotalTime(), 0);
  EXPECT_EQ(playing.Moves(), 0);
  EXPECT_FALSE(playing.Board().IsSolved());
}

TEST_F(KlotskiPlay, ScreenButtonsAfterTheGuide) {
  KlotskiManager& m = Open();
  m.OnHomeClick();
  m.OnRankClick();
  m.OnOpenSetClick();
  EXPECT_EQ(view.calls, (std::vector<std::string>{"backHome", "rank", "settings"}));
  EXPECT_EQ(view.buttonSounds, 3);
}

}  // namespace
}  // namespace gb::test
