// Picking up, dragging and dropping tray shapes through the screen's touches.
#include "BlockScreenFixture.h"
#include "core/App.h"
#include "engine/scene/Camera2D.h"
#include "games/block/rules/ShapeTray.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "ui/manager/UIRoot.h"

namespace gb::block::test {
namespace {

using DragTest = BlockScreenTest;

// Single squares everywhere keep the geometry easy to read; entry 21 is the 2 x 2 square.
TEST_F(DragTest, ADraggedShapeFloatsAboveTheFingerAndShadowsTheCellsItWouldTake) {
  const TetrisGameData saved = SavedGame({{0, 9}}, {21, 0, 0});
  Enter(true, &saved);
  const int square = Waiting().at(0);
  ShapeItemCtrl* shape = Shape(square);
  ASSERT_NE(shape, nullptr);
  EXPECT_FLOAT_EQ(shape->GetNode().Scale().x, kTrayScale);

  Press(DesignOfNode(shape->GetNode()));
  Step(1.0 / 60);
  EXPECT_EQ(shape->Status(), ShapeStatus::Drag);
  EXPECT_FLOAT_EQ(shape->GetNode().Scale().x, 1.0f);

  // The finger at world (4.7, 3.1) less the 160-unit offset: the square sits at (4.2, 2.6).
  const engine::Vec2 finger = DesignOfWorld({4.7f, 3.1f});
  Move({finger.x, finger.y - App::Inst().DragOffetY});
  Step(1.0 / 60);
  const engine::Vec2 at = shape->GetNode().WorldPosition();
  EXPECT_NEAR(at.x, 4.2f, 1e-3);
  EXPECT_NEAR(at.y, 2.6f, 1e-3);
  const std::vector<Cell> expected = {{4, 3}, {4, 4}, {5, 3}, {5, 4}};
  EXPECT_EQ(shape->CellsUnderBlocks(), expected);
  for (Cell c : expected) {
    engine::Node* cell = GameItemCtrl::GameCtrl->MapCtrl->Cells->Find(
        "BlockItem_" + std::to_string(c.x) + "_" + std::to_string(c.y));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Get<BlockItemCtrl>()->ShowsShadow());
  }

  Release(finger);
  Step(0.1);
  EXPECT_EQ(shape->Status(), ShapeStatus::Place);
  for (Cell c : expected) EXPECT_TRUE(Board().IsEmployMap(c));
  EXPECT_NE(GameItemCtrl::GameCtrl->BlockAt({4, 3}), nullptr);
  EXPECT_FALSE(GameItemCtrl::GameCtrl->MapCtrl->Cells->Find("BlockItem_4_3")
                   ->Get<BlockItemCtrl>()
                   ->ShowsShadow());
}

TEST_F(DragTest, ADropOverTheEdgeFailsAsAWholeAndTheShapeFliesBack) {
  const TetrisGameData saved = SavedGame({{0, 9}}, {8, 0, 0});  // the horizontal five-bar
  Enter(true, &saved);
  const int bar = Waiting().at(0);
  const engine::Vec2 home = Shape(bar)->GetNode().Position();
  DragShape(bar, {8, 0}, 0.05);  // two of its blocks would be off the board
  EXPECT_EQ(Shape(bar)->Status(), ShapeStatus::End);
  EXPECT_EQ(Board().Grid().OccupiedCount(), 1);
  Step(0.3);
  EXPECT_EQ(Shape(bar)->Status(), ShapeStatus::Init);
  EXPECT_EQ(Shape(bar)->GetNode().Position(), home);
  EXPECT_FLOAT_EQ(Shape(bar)->GetNode().Scale().x, kTrayScale);
  EXPECT_EQ(Waiting().size(), 3u);
}

TEST_F(DragTest, NothingIsPickedUpWhileAWindowIsOpen) {
  const TetrisGameData saved = SavedGame({{0, 9}}, {0, 0, 0});
  Enter(true, &saved);
  Cookie::SetString(CookieDefs::GameCoin, "1000");
  TapNode(&Page()->BtnUpdate->GetNode());
  ASSERT_TRUE(IsOpen("PropWindow"));
  const int first = Waiting().at(0);
  // The window's backdrop takes the press; a press routed to the shape itself is refused too.
  Shape(first)->OnPress(DesignOfNode(Shape(first)->GetNode()));
  EXPECT_EQ(Shape(first)->Status(), ShapeStatus::Init);
}

}  // namespace
}  // namespace gb::block::test
