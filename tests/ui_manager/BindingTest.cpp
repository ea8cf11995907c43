/*
 * Checks how a unit's pointers are filled from its path table. A missing node or a wrong component
 * kind costs only that field and logs an error, while a table built for another class ends the
 * binding. The first test binds through OpenWindow, the second calls UIHelper directly on a node
 * made by hand.
 */
#include <gtest/gtest.h>

#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "tests/ui_manager/UITestFixture.h"
#include "ui/manager/UIHelper.h"

namespace gb::test {
namespace {

// Hands out another class's table: the kind of slip binding must survive.
class MisboundWindowCtrl : public UIWindow {
 public:
  const ComponentPathTable* ComponentPaths() const override {
    // The pointer stays valid after this local is gone, because the table is a function-local
    // static shared by all objects of that class.
    BoundWindowCtrl other;
    return other.ComponentPaths();
  }
};

class BindingTest : public UITest {};

TEST_F(BindingTest, AMissingNodeLeavesItsFieldUnsetAndTheOthersBound) {
  OpenStartPage();
  auto* unit = ui().OpenWindow<BoundWindowCtrl>("UI/BoundWindow");
  ASSERT_NE(unit, nullptr);
  engine::Node& root = unit->GetNode();

  EXPECT_EQ(unit->root, &root);
  EXPECT_EQ(unit->panel, root.Find("Panel"));
  EXPECT_EQ(unit->missing, nullptr);
  ASSERT_NE(unit->title, nullptr);
  EXPECT_EQ(unit->title->Text(), "Title");
  // Shares its path with the title: the node is found, but it has no button.
  EXPECT_EQ(unit->titleButton, nullptr);
  EXPECT_EQ(unit->close, root.Find("Panel/Close")->Get<engine::Button>());

  EXPECT_TRUE(log.ContainsError(
      "【UIManager】自动设置节点失败：gb::test::BoundWindowCtrl - Panel/Subtitle"));
  EXPECT_TRUE(
      log.ContainsError("【UIManager】节点没有对应组件：type【engine::Button】 - Panel/Title"));
}

TEST_F(BindingTest, ATableOfAnotherClassEndsTheBindingWithAMessage) {
  engine::Node node("Misbound");
  node.CreateChild("Panel");
  auto& unit = node.Add<MisboundWindowCtrl>();
  UIHelper::AutoSetComponentPath("Test", unit);
  EXPECT_TRUE(log.ContainsError("【Test】异常信息：the bindings of gb::test::BoundWindowCtrl"));
}

}  // namespace
}  // namespace gb::test
