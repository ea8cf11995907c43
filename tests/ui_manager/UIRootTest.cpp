/*
 * Loads a screen whose JSON holds a UIRoot component and checks that UIRoot's static accessors
 * follow that screen, from loading through opening a page to the screen's destruction.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "tests/ui_manager/UITestFixture.h"

namespace gb::test {
namespace {

class UIRootTest : public UITest {};

TEST_F(UIRootTest, AScreensRootLendsItsAnchorsUntilTheScreenIsGone) {
  engine::TemplateContext context;
  context.source = "Test/Screen";
  auto screen = engine::InstantiateTemplate(nlohmann::json::parse(R"({"name": "Screen",
    "children": [{"name": "UIRoot", "size": [750, 1334], "components": [{"type": "UIRoot",
                  "WindowAnchor": "Layers/Windows"}],
      "children": [{"name": "PageAnchor"}, {"name": "GameAnchor"}, {"name": "WidgetAnchor"},
                   {"name": "Layers", "children": [{"name": "Windows"}]}]}]})"),
                                            context);
  ASSERT_NE(screen, nullptr);
  engine::Node* uiRoot = screen->Find("UIRoot");
  EXPECT_EQ(UIRoot::GetUIRootAnchor(), uiRoot);
  // The JSON gives the window anchor as a path below the root, while the game anchor is found
  // without one, as the child of that name.
  EXPECT_EQ(UIRoot::GetWindowAnchor(), uiRoot->Find("Layers/Windows"));
  EXPECT_EQ(UIRoot::GetGameAnchor(), uiRoot->Find("GameAnchor"));
  EXPECT_EQ(UIRoot::ScreenSize(), (engine::Vec2{750, 1334}));

  auto* page = ui().OpenPage<TestPageCtrl>("UI/TestPage");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetNode().Parent(), uiRoot->Find("PageAnchor"));

  // The page hangs below this screen, so neither `page` nor `uiRoot` may be used after the reset.
  screen.reset();
  // The root that SetUp made in `scene` does not come back; a new one has to be created further
  // down.
  EXPECT_EQ(UIRoot::GetWindowAnchor(), nullptr);
  EXPECT_EQ(UIRoot::ScreenSize(), (engine::Vec2{}));
  // Cleared so that the error checked below can only come from this OpenWindow call.
  log.Clear();
  EXPECT_EQ(ui().OpenWindow<AlphaWindowCtrl>("UI/AlphaWindow"), nullptr);
  EXPECT_TRUE(log.ContainsError("【UIManager】LoadUI 异常:Tetris,资源路径:UI/AlphaWindow"));
  // The page went with its screen: opening it again loads a new one.
  UIRoot::Create(*scene);
  auto* again = ui().OpenPage<TestPageCtrl>("UI/TestPage");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetNode().Parent(), UIRoot::GetPageAnchor());
}

}  // namespace
}  // namespace gb::test
