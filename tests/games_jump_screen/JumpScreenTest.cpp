// The jump screen in the test process: the stage drawn as triangles, the charge shown while a
// touch or Space is held, a held Space jumping exactly like a touch, the count, the result panel
// with its best, restart and home, Escape asking to go home, and "lastGame" left alone.
#include <gtest/gtest.h>

#include "engine/scene/DrawListBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Scheduler.h"
#include "games/jump/rules/JumpDefs.h"
#include "games/jump/screen/JumpScene.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "shell/ShellPanel.h"
#include "tests/support/ScreenFixture.h"

namespace gb {
namespace {

constexpr engine::Vec2 kStageTouch{0, -500};  // below the result panel when it is open

class JumpScreenTest : public test::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Open("Jump", [this] { return std::make_unique<JumpScene>(Services(GameType::Jump)); });
    Frames(0.2);
  }
  JumpScene& Scene() const { return Current<JumpScene>(); }
  JumpManager& Rules() const { return Scene().Manager(); }

  // A press that carries the piece onto the next box.
  double CleanPress() const {
    const float gap = Rules().World().Stages().back().centre.x - Rules().World().PiecePosition().x;
    const double range = 4.0 * JumpDefs::LiftSpeed * JumpDefs::Factor / -JumpDefs::Gravity.y;
    return gap / range;
  }
  void TouchJump(double held) {
    Press(kStageTouch);
    Frames(held);
    Release(kStageTouch);
  }
  void UntilSettled() {
    for (int i = 0; i < 400 && !Rules().EnableInput() && !Rules().IsGameOver(); ++i)
      Frames(1.0 / 60);
  }
  std::size_t TrianglesDrawn() const {
    engine::DrawList list;
    engine::MainScenes().BuildDrawList(list);
    std::size_t n = 0;
    for (const auto& c : list) {
      if (c.kind == engine::DrawCommand::Kind::Triangles) n += c.triangles.size() / 3;
    }
    return n;
  }
};

TEST_F(JumpScreenTest, OpensWithTheStageDrawnTheCountAtZeroAndTheHint) {
  EXPECT_GT(TrianglesDrawn(), 100u);  // ground, two boxes, the piece
  EXPECT_EQ(Text("Jump/Top/Count"), "0");
  EXPECT_EQ(Text("Jump/Top/CountCaption"), "Boxes");
  EXPECT_TRUE(Node("Jump/Hint")->IsActiveInHierarchy());
  EXPECT_EQ(services.Count("gameStart"), 1);
  ASSERT_EQ(Scene().View().Frame().boxes.size(), 2u);
  // Nothing moves on a waiting stage: the frame loop may sleep (an idle board costs no CPU).
  Frames(0.5);
  EXPECT_FALSE(Scene().View().Live());
  EXPECT_FALSE(engine::MainScheduler().NextDueIn().has_value());
}

// The squash fills over the presses that reach the next box: half-way at the press to its
// centre, full at the one to its far rim (0.43 s), not after a slow second.
TEST_F(JumpScreenTest, TheChargeCueFillsOverThePressesThatLand) {
  const double farRim = (2.4 + JumpDefs::BoxHalf.x) / (2 * 2 * 2 * 5 / -JumpDefs::Gravity.y);
  Press(kStageTouch);
  Frames(farRim / 2);
  const float half = 1 - Scene().View().Frame().piece.squashY;
  Frames(farRim / 2 + 1.0 / 60);
  const float full = 1 - Scene().View().Frame().piece.squashY;
  EXPECT_NEAR(half, JumpScreenView::kMaxSquash / 2, 0.03f);
  EXPECT_NEAR(full, JumpScreenView::kMaxSquash, 1e-4f);
  Release(kStageTouch);
}

TEST_F(JumpScreenTest, HeldTouchSquashesThePieceAndSinksTheBoxThenSpringsBack) {
  Press(kStageTouch);
  Frames(0.5);
  const StageFrame& held = Scene().View().Frame();
  EXPECT_LT(held.piece.squashY, 0.85f);
  EXPECT_LT(held.piece.headHeight, JumpDefs::HeadHeight);
  EXPECT_GT(held.boxes[0].sink, 0.05f);
  EXPECT_EQ(held.boxes[1].sink, 0.0f);
  Release(kStageTouch);
  Frames(JumpDefs::HeadRiseSeconds + 0.05);
  const StageFrame& after = Scene().View().Frame();
  EXPECT_EQ(after.piece.squashY, 1.0f);
  EXPECT_EQ(after.piece.headHeight, JumpDefs::HeadHeight);
  EXPECT_EQ(after.boxes[0].sink, 0.0f);
  EXPECT_FALSE(Node("Jump/Hint")->IsActiveSelf());
}

TEST_F(JumpScreenTest, HeldSpaceJumpsLikeATouchOfTheSameLength) {
  const double held = CleanPress();
  Key("Space");
  for (double t = 0; t < held - 1e-9; t += 1.0 / 60) {
    Frames(1.0 / 60);
    Key("Space");  // the keyboard's repeat while held
  }
  const double pressed = Rules().HeldSeconds();
  engine::MainScenes().KeyUp({"Space"});
  EXPECT_FALSE(Rules().EnableInput());
  const Vec3 v = Rules().World().Physics().Velocity(Rules().World().Piece());
  EXPECT_NEAR(v.x, 4 * pressed, 1e-4);
  EXPECT_NEAR(v.y, 5, 1e-4);
  UntilSettled();
  ASSERT_FALSE(Rules().IsGameOver());
  EXPECT_EQ(Rules().Landed(), 1);
  EXPECT_EQ(Text("Jump/Top/Count"), "1");
  // The key going up again (a second release) does not jump once more.
  engine::MainScenes().KeyUp({"Space"});
  EXPECT_TRUE(Rules().EnableInput());
}

TEST_F(JumpScreenTest, GameOverShowsTheResultWithTheBestThenRestartsOrGoesHome) {
  Cookie::SetString(CookieDefs::lastGame, "3");
  TouchJump(CleanPress());
  UntilSettled();
  ASSERT_EQ(Rules().Landed(), 1);
  Frames(0.2);
  TouchJump(2.0);  // far beyond the next box
  UntilSettled();
  ASSERT_TRUE(Rules().IsGameOver());
  EXPECT_FALSE(Scene().View().ResultOpen());  // the piece falls first
  Frames(1.0);
  ASSERT_TRUE(Scene().View().ResultOpen());
  EXPECT_EQ(Text("Jump/JumpResult/Panel/Count"), "1");
  EXPECT_EQ(Text("Jump/JumpResult/Panel/Best"), "BEST: 1");
  EXPECT_TRUE(Node("Jump/JumpResult/Panel/NewBest")->IsActiveSelf());
  EXPECT_EQ(Cookie::GetString("JumpBest"), "1");

  // Presses on the panel do not reach the stage; restart gives a fresh game.
  TouchJump(0.3);
  Click("Jump/JumpResult/Panel/BtnRestart");
  Frames(0.1);
  EXPECT_FALSE(Scene().View().ResultOpen());
  EXPECT_EQ(Rules().Landed(), 0);
  EXPECT_TRUE(Rules().EnableInput());
  EXPECT_EQ(Text("Jump/Top/Count"), "0");
  EXPECT_EQ(Text("Jump/Top/BestChip/Best"), "1");

  TouchJump(2.0);
  UntilSettled();
  Frames(1.0);
  ASSERT_TRUE(Scene().View().ResultOpen());
  EXPECT_FALSE(Node("Jump/JumpResult/Panel/NewBest")->IsActiveSelf());
  Click("Jump/JumpResult/Panel/BtnHome");
  EXPECT_EQ(services.Count("loadHome"), 1);
  Leave();
  EXPECT_EQ(Cookie::GetString(CookieDefs::lastGame), "3");  // the home keeps no marker for it
}

TEST_F(JumpScreenTest, APanelOpenedDuringAPressTakesItsReleaseWithoutAJump) {
  // The box's own services, so Escape opens the real back-home panel over the game.
  Open("Jump", [] { return std::make_unique<JumpScene>(); });
  Frames(0.2);
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Space" : "touch");
    if (byKey) {
      Key("Space");
    } else {
      Press(kStageTouch);
    }
    Frames(0.3);
    ASSERT_TRUE(Rules().Pressing());
    Key("Escape");
    ASSERT_GT(ShellPanel::OpenCount(), 0u);
    if (byKey) {
      engine::MainScenes().KeyUp({"Space"});
    } else {
      Release(kStageTouch);
    }
    EXPECT_FALSE(Rules().Pressing());
    EXPECT_TRUE(Rules().EnableInput());
    const Vec3 v = Rules().World().Physics().Velocity(Rules().World().Piece());
    EXPECT_EQ(v.y, 0.0f);
    Key("Escape");  // closes the panel again
    Frames(0.3);
    ASSERT_EQ(ShellPanel::OpenCount(), 0u);
  }
}

TEST_F(JumpScreenTest, EscapeAsksToGoHomeAndSpaceOnTheResultRestarts) {
  Key("Escape");
  EXPECT_EQ(services.Count("home"), 1);
  TouchJump(2.0);
  UntilSettled();
  Frames(1.0);
  ASSERT_TRUE(Scene().View().ResultOpen());
  Key("Space");
  engine::MainScenes().KeyUp({"Space"});
  Frames(0.1);
  EXPECT_FALSE(Scene().View().ResultOpen());
  EXPECT_FALSE(Rules().IsGameOver());
  EXPECT_TRUE(Rules().EnableInput());  // the key's release did not jump in the new game
}

}  // namespace
}  // namespace gb
