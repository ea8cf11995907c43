// The home row's slide and the scene change held until the buttons are out.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ComponentTestSupport.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "ui/components/AnimeControl.h"

namespace gb::test {
namespace {

// Loads a "Home" scene with the control and three buttons parked at x = -750. `control` and
// `buttons` point into that scene, which owns them, so the tests that switch to "Game" do not
// touch them afterwards.
class AnimeControlTest : public ComponentTest {
 protected:
  void SetUp() override {
    scenes.Register("Home", [this] {
      auto scene = std::make_unique<engine::Scene>();
      control = &scene->Root().Add<AnimeControl>();
      // The control changes scenes through this manager, so the tests can follow the switch with
      // CurrentName().
      control->scenes = &scenes;
      for (int i = 0; i < 3; ++i) {
        engine::Node& b =
            Box(scene->Root(), "Game" + std::to_string(i), {-750, 200.0f * i}, {300, 120});
        control->m_srcObj.push_back(b.Handle());
        buttons.push_back(&b);
      }
      return scene;
    });
    scenes.Register("Game", [] { return std::make_unique<engine::Scene>(); });
    scenes.Load("Home");
  }
  // The scene goes first, so that the base class then flushes destroyed nodes and clears timers
  // and tweens with no scene left to use them.
  void TearDown() override {
    scenes.Unload();
    ComponentTest::TearDown();
  }
  // Same order as ComponentTest::Frame, but the manager updates its current scene in place of
  // `root`. It advances the same `now`.
  void SceneFrame(double dt) {
    engine::MainScheduler().Advance(dt);
    engine::MainTweens().Update(dt);
    scenes.Update(dt);
    now += dt;
  }
  void SceneRunUntil(double t) {
    while (now < t - 1e-9) SceneFrame(std::min(1.0 / 60, t - now));
  }

  engine::SceneManager scenes;
  AnimeControl* control = nullptr;
  std::vector<engine::Node*> buttons;
  // A count rather than a flag, so an end action that ran twice would fail the tests.
  int ended = 0;
};

TEST_F(AnimeControlTest, EnteringSlidesButtonsInStaggeredThenRunsTheEndAction) {
  control->Play(true, {}, [this] { ++ended; });
  SceneRunUntil(0.25);  // the first two have started (0.2 s), the third waits for 0.3 s
  EXPECT_GT(buttons[0]->Position().x, -750);
  EXPECT_GT(buttons[1]->Position().x, -750);
  EXPECT_FLOAT_EQ(buttons[2]->Position().x, -750);
  // Just before and just after 0.3 + 0.4 = 0.7 s, which pins the end action to the last button's
  // arrival.
  SceneRunUntil(0.69);
  EXPECT_EQ(ended, 0);
  SceneRunUntil(0.71);  // the last started at 0.3 and takes 0.4 s
  EXPECT_EQ(ended, 1);
  for (auto* b : buttons) EXPECT_FLOAT_EQ(b->Position().x, 0);
  EXPECT_EQ(control->bBackAniFinish, AnimeControl::kIdle);
}

// The game loads in three frames; the buttons take 0.55 s to leave. The switch waits for them.
TEST_F(AnimeControlTest, AFastLoadWaitsUntilTheLeavingSlideHasEnded) {
  // Leaving starts from the resting place at x = 0, while the fixture parks the buttons outside.
  for (auto* b : buttons) b->SetPosition({0, b->Position().y});
  control->Play(false, "Game", [this] { ++ended; });
  EXPECT_EQ(control->bBackAniFinish, AnimeControl::kLeaving);
  SceneRunUntil(0.5);
  // Three frames are 0.05 s, so by now only the slide can be holding the switch back. The first
  // button is already out, but the row as a whole needs 0.55 s.
  EXPECT_EQ(scenes.CurrentName(), "Home");
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(control->bBackAniFinish, AnimeControl::kLeaving);
  EXPECT_FLOAT_EQ(buttons[0]->Position().x, -750);
  SceneRunUntil(0.6);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(scenes.CurrentName(), "Game");
}

TEST_F(AnimeControlTest, EnteringWithASceneLetsItInAfterTheSlide) {
  control->Play(true, "Game", [this] { ++ended; });
  SceneRunUntil(0.69);
  EXPECT_EQ(scenes.CurrentName(), "Home");
  // The slide ends at 0.7 s; the remaining 0.1 s is about six frames for the scene to come in.
  SceneRunUntil(0.8);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(scenes.CurrentName(), "Game");
}

TEST_F(AnimeControlTest, LeavingWithoutASceneStillRunsTheEndAction) {
  // With an empty scene name there is nothing to switch to, so the control returns to kIdle and
  // "Home" stays current.
  control->Play(false, {}, [this] { ++ended; });
  SceneRunUntil(0.6);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(control->bBackAniFinish, AnimeControl::kIdle);
  EXPECT_EQ(scenes.CurrentName(), "Home");
}

}  // namespace
}  // namespace gb::test
