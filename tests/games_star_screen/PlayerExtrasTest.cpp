// What players of the genre expect beyond the rules: colour-blind symbols switched in the box's
// settings panel and kept as a preference, the pointer previewing a group and its worth, and a
// board nobody touches that ends up with nothing animating, so the frame loop can sleep.
#include <gtest/gtest.h>

#include "engine/scene/Toggle.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"
#include "games/star/screen/StarLook.h"
#include "persistence/Cookie.h"
#include "tests/games_star_screen/StarScreenFixture.h"

namespace gb::test {
namespace {

int SymbolsShown(PopStarScene& scene) {
  int shown = 0;
  for (const BlockStar& s : scene.Manager().Board().Stars()) {
    engine::Node* symbol = scene.View().Pieces().StarNode(s.Id)->Find("Symbol");
    shown += symbol != nullptr && symbol->IsActiveSelf() ? 1 : 0;
  }
  return shown;
}

TEST_F(StarScreenTest, SymbolsSwitchedInTheSettingsPanelAreKeptForNextTime) {
  // The box's own services, so the real settings panel opens.
  Open("PopStar", [this] { return std::make_unique<PopStarScene>(nullptr, &rng); });
  Frames(4.0);
  EXPECT_EQ(SymbolsShown(Scene()), 0);  // off by default
  Click("PopStar/Top/BtnPause");
  engine::Node* toggle = SceneRoot().FindDeep("StarSymbols");
  ASSERT_NE(toggle, nullptr);
  Click(*toggle->Find("Toggle"));
  EXPECT_EQ(Cookie::GetString("PopStarSymbols"), "1");
  EXPECT_EQ(SymbolsShown(Scene()), 100);
  Key("Escape");  // the settings panel closes
  Frames(0.5);
  Leave();
  Open("PopStar",
       [this] { return std::make_unique<PopStarScene>(Services(GameType::PopStar), &rng); });
  Frames(4.0);
  EXPECT_EQ(SymbolsShown(Scene()), 100);
}

TEST_F(StarScreenTest, PointerOverAGroupPreviewsItsWorth) {
  OpenSaved({"GGG.......", "RRY......."});
  engine::Scene& screen = Scene();  // as the frame loop sees it
  screen.OnHover(star_look::getPositionByIndex({1, 1}));
  EXPECT_TRUE(Node("PopStar/Board/Preview")->IsActiveSelf());
  EXPECT_EQ(Text("PopStar/Board/Preview/Label"), "3 \xE2\x98\x85  +75");
  EXPECT_TRUE(Star({1, 0})->Find("Hover")->IsActiveSelf());
  EXPECT_FALSE(Star({0, 0})->Find("Hover")->IsActiveSelf());
  screen.OnHover({0, 500});  // off the board
  EXPECT_FALSE(Node("PopStar/Board/Preview")->IsActiveSelf());
  EXPECT_FALSE(Star({1, 0})->Find("Hover")->IsActiveSelf());
}

TEST_F(StarScreenTest, AnIdleBoardEndsUpWithNothingToAnimateOrWakeFor) {
  OpenStar(3);
  Frames(3.8);  // dropped in
  Frames(5.0);
  EXPECT_FALSE(Manager().MoveList().empty());  // the idle hint pulses...
  EXPECT_TRUE(engine::MainTweens().HasActive());
  Frames(10.0);  // ...for a while, and the decorations rest too
  EXPECT_FALSE(engine::MainTweens().HasActive());
  EXPECT_FALSE(engine::MainScheduler().NextDueIn().has_value());
  // The next tap wakes it all again.
  const std::vector<StarId> group = Manager().Board().BiggestGroup();
  TapCell(Manager().Board().Find(group[0])->Cell);
  EXPECT_TRUE(engine::MainTweens().HasActive());
}

}  // namespace
}  // namespace gb::test
