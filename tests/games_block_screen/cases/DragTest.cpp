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

// The middle slot sits on a half cell (x = 4.5): a 3-bar raised straight up from there must land
// on three neighbouring cells, the ones its blocks are drawn on.
TEST_F(DragTest, AShapeRaisedStraightUpFromTheMiddleSlotLandsWhereItIsDrawn) {
  const TetrisGameData saved = SavedGame({{0, 9}}, {4, 0, 0});  // the 3-bar goes to the middle slot
  Enter(true, &saved);
  const int bar = Waiting().at(0);
  ShapeItemCtrl* shape = Shape(bar);
  ASSERT_FLOAT_EQ(shape->GetNode().WorldPosition().x, 4.5f);
  const engine::Vec2 from = DesignOfNode(shape->GetNode());
  const engine::Vec2 over = DesignOfWorld({4.5f, 3.0f});
  const engine::Vec2 finger{from.x, over.y - App::Inst().DragOffetY};
  Press(from);
  Step(1.0 / 60);
  Move(finger);
  Step(1.0 / 60);
  Release(finger);
  Step(0.1);
  ASSERT_EQ(shape->Status(), ShapeStatus::Place);
  EXPECT_EQ(Board().Grid().OccupiedCount(), 4);
  for (Cell c : {Cell{3, 3}, Cell{4, 3}, Cell{5, 3}}) EXPECT_TRUE(Board().IsEmployMap(c));
  for (std::size_t i = 0; i < shape->LstShapeBlock.size(); ++i) {
    const ShapeBlockItemCtrl* block = shape->BlockAt(i);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(GameItemCtrl::GameCtrl->BlockAt(block->GetPosition()), nullptr)
        << "block " << i << " is drawn on a cell the board does not hold";
  }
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

namespace gb::block::test {
namespace {

// With a mouse: a tap picks a waiting shape, a tap on the board drops it there.
TEST_F(DragTest, ATapPicksAShapeAndATapOnTheBoardPlacesIt) {
  const TetrisGameData saved = SavedGame({{0, 9}}, {21, 0, 0});
  Enter(true, &saved);
  const int square = Waiting().at(0);
  ShapeItemCtrl* shape = Shape(square);
  const engine::Vec2 slot = shape->GetNode().Position();
  TapNode(&shape->GetNode());
  EXPECT_TRUE(shape->IsPicked());
  EXPECT_EQ(shape->Status(), ShapeStatus::Init);
  EXPECT_EQ(shape->GetNode().Position(), slot);
  EXPECT_EQ(Board().Grid().OccupiedCount(), 1) << "a tap is not a drop";

  // The square's middle goes to the tapped point: (6.5, 2.5) puts it on (6..7, 2..3).
  Tap(DesignOfWorld({6.5f, 2.5f}));
  Step(0.1);
  EXPECT_EQ(shape->Status(), ShapeStatus::Place);
  for (Cell c : {Cell{6, 2}, Cell{6, 3}, Cell{7, 2}, Cell{7, 3}})
    EXPECT_TRUE(Board().IsEmployMap(c));
  EXPECT_FALSE(shape->IsPicked());
}

// A nudge of a few units is not a tap when the shadow already shows on free cells: the player sees
// where the shape goes, and it goes there.
TEST_F(DragTest, AShortReleaseWithTheShadowShowingIsADrop) {
  const TetrisGameData saved = SavedGame({{0, 9}}, {0, 0, 0});
  Enter(true, &saved);
  // Pressed in the tray, the single square floats over free cells of the bottom row.
  ShapeItemCtrl* other = Shape(Waiting().at(0));
  const engine::Vec2 from = DesignOfNode(other->GetNode());
  Press(from);
  Step(1.0 / 60);
  const std::vector<Cell> under = other->CellsUnderBlocks();
  bool fits = true;
  for (Cell c : under) fits = fits && Board().IsValidMapPos(c);
  ASSERT_TRUE(fits) << "the raised single square is over free cells";
  Move({from.x + 10, from.y});
  Step(1.0 / 60);
  Release({from.x + 10, from.y});
  Step(0.1);
  EXPECT_EQ(other->Status(), ShapeStatus::Place);
  EXPECT_FALSE(other->IsPicked());
}

TEST_F(DragTest, ATapOnThePickedShapeLetsItGo) {
  const TetrisGameData saved = SavedGame({{0, 9}}, {21, 0, 0});
  Enter(true, &saved);
  ShapeItemCtrl* shape = Shape(Waiting().at(0));
  TapNode(&shape->GetNode());
  ASSERT_TRUE(shape->IsPicked());
  TapNode(&shape->GetNode());
  EXPECT_FALSE(shape->IsPicked());
  Tap(DesignOfWorld({6.5f, 2.5f}));
  EXPECT_EQ(Board().Grid().OccupiedCount(), 1);
}

}  // namespace
}  // namespace gb::block::test
