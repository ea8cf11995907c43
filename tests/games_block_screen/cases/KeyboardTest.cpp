// The block puzzle played from the keyboard: pick with 1/2/3 or Tab, move with the arrows, drop
// with Enter or Space, put back with Escape; the props open from R, H and A.
#include "BlockScreenFixture.h"
#include "engine/scene/KeyEvent.h"
#include "engine/scene/SceneManager.h"
#include "games/block/rules/ShapeTray.h"
#include "games/block/screen/BlockLook.h"
#include "games/block/screen/GameItemCtrl.h"
#include "games/block/screen/MapItemCtrl.h"
#include "games/block/screen/ShapeItemCtrl.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/Purse.h"

namespace gb::block::test {
namespace {

constexpr int kSquare = 0, kBar3 = 4, kSquare3 = 26;

class KeyboardTest : public BlockScreenTest {
 protected:
  void Keys(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      engine::MainScenes().Key(engine::KeyEvent{name});
      Step(0.05);
    }
  }
  int Occupied() {
    int n = 0;
    for (int x = 0; x < kBoardSize; ++x)
      for (int y = 0; y < kBoardSize; ++y) n += Board().IsEmployMap({x, y}) ? 1 : 0;
    return n;
  }
};

TEST_F(KeyboardTest, PickMoveAndDropAShapeWithItsShadowShowing) {
  TetrisGameData saved = SavedGame({{0, 9}}, {kSquare, kBar3, kSquare3});
  for (int k = 0; k < 3; ++k) saved.PlaceData[static_cast<std::size_t>(k)].InitPos = k;
  Enter(true, &saved);
  const std::vector<int> waiting = Waiting();
  ASSERT_EQ(waiting.size(), 3u);

  Keys({"2"});  // the 3-bar, held over the board where it first fits: the top row, after (0, 9)
  ShapeItemCtrl* bar = Shape(waiting[1]);
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->GetNode().Scale().x, 1.0f, 1e-4) << "held at full size over the board";
  // Lifted above its cells, as a dragged shape is, so the shadow shows under it.
  EXPECT_EQ(bar->GetNode().WorldPosition(), (engine::Vec2{2, 9 + kKeyHeldLift}));
  Keys({"Down", "Down", "Left", "Left", "Left"});  // to (1, 7): the bar's left end stops at x = 0
  EXPECT_EQ(bar->GetNode().WorldPosition(), (engine::Vec2{1, 7 + kKeyHeldLift}));
  Keys({"Return"});
  Step(0.5);
  EXPECT_EQ(Occupied(), 4);
  for (int x = 0; x < 3; ++x) EXPECT_TRUE(Board().IsEmployMap({x, 7})) << x;
  EXPECT_EQ(Waiting().size(), 2u);

  // Escape puts a held shape back; Tab goes round the waiting shapes.
  Keys({"Tab"});
  ShapeItemCtrl* held = Shape(Waiting()[0]);
  EXPECT_NEAR(held->GetNode().Scale().x, 1.0f, 1e-4);
  Keys({"Escape"});
  EXPECT_LT(held->GetNode().Scale().x, 1.0f) << "back in its slot";
  EXPECT_EQ(Occupied(), 4);
  Keys({"Tab", "Space"});
  Step(0.5);
  EXPECT_EQ(Occupied(), 5);
}

TEST_F(KeyboardTest, ADropOnTakenCellsStaysHeldAndTheHammerIsUsedFromTheKeys) {
  // A checkerboard: no two free cells side by side, so a 3-bar fits nowhere and a square does.
  std::vector<Cell> checker;
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if ((x + y) % 2 == 0) checker.push_back({x, y});
  TetrisGameData saved = SavedGame(checker, {kBar3, kSquare, kSquare});
  for (int k = 0; k < 3; ++k) saved.PlaceData[static_cast<std::size_t>(k)].InitPos = k;
  Cookie::SetString(CookieDefs::GameCoin, "1000");
  Enter(true, &saved);
  ASSERT_EQ(Waiting().size(), 3u);
  Keys({"1"});
  EXPECT_EQ(Waiting().size(), 3u) << "picked";
  const int before = Occupied();
  Keys({"Return"});
  EXPECT_EQ(Occupied(), before);
  EXPECT_EQ(Waiting().size(), 3u) << "a 3-bar has nowhere to go";
  Keys({"Escape", "H"});
  EXPECT_TRUE(IsOpen("PropWindow"));
  // A bare Enter takes the window's safe choice, its close: nothing is paid.
  Keys({"Return"});
  Step(1.0);
  EXPECT_FALSE(IsOpen("PropWindow"));
  EXPECT_EQ(BoxPurse().Coins(), 1000);
  EXPECT_EQ(GameItemCtrl::GameCtrl->MapCtrl->ArmedProp(), PropType::None);
  // The coin use is chosen on purpose: down from the close to the advert, left to the coins.
  Keys({"H", "Down", "Left", "Return"});
  Step(1.0);
  EXPECT_FALSE(IsOpen("PropWindow"));
  EXPECT_LT(BoxPurse().Coins(), 1000);
  // The hammer then waits for a cell the arrows choose.
  ASSERT_EQ(GameItemCtrl::GameCtrl->MapCtrl->ArmedProp(), PropType::Remove);
  Keys({"Left", "Left", "Return"});
  Step(1.0);
  EXPECT_LT(Occupied(), before) << "the hammer smashed the blocks around (2, 4)";
}

}  // namespace
}  // namespace gb::block::test
