/*
 * Exercises the UI manager through its public calls: pages, windows, widgets and items are opened
 * and closed, and the tests look at the scene nodes, the journal and the log that result. The
 * journal is where the fixture units note being enabled and disabled, so its order shows the order
 * of the manager's steps. Most tests that stack units call OpenStartPage first, because the
 * current page outlives Init and the first window should get the base order. That call also
 * empties the journal and log, so what a test reads afterwards comes from its own steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/LogManager.h"
#include "engine/scene/InputRouter.h"
#include "tests/ui_manager/UITestFixture.h"

namespace gb::test {
namespace {

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

class UIManagerTest : public UITest {};

TEST_F(UIManagerTest, IsTheThirdManagerAndKnowsItsUnitsByPath) {
  ASSERT_EQ(managers.size(), 3u);
  EXPECT_EQ(managers[0], &EventManager::Inst());
  EXPECT_EQ(managers[1], &LogManager::Inst());
  EXPECT_EQ(managers[2], &UIManager::Inst());
  EXPECT_EQ(ui().Name, "UIManager");

  const ClassData* data = ui().GetMgrClassData("UI/AlphaWindow");
  ASSERT_NE(data, nullptr);
  // Attribute is held through a base pointer; the cast gives null when the class was registered
  // with another kind of attribute, which the next check turns into a failure.
  const auto* attr = dynamic_cast<const UIAttribute*>(data->Attribute.get());
  ASSERT_NE(attr, nullptr);
  EXPECT_EQ(attr->ModuleName, "Tetris");
  EXPECT_EQ(attr->View, "UI/AlphaWindow");
  EXPECT_EQ(attr->UIName, "AlphaWindow");
  EXPECT_EQ(attr->Ctrl, "AlphaWindowCtrl");
  EXPECT_EQ(data->Type->Name, "AlphaWindowCtrl");
}

TEST_F(UIManagerTest, WindowsStackFromTheBaseOrderAndGiveTheirLayerBackWhenClosed) {
  OpenStartPage();
  auto* alpha = ui().OpenWindow<AlphaWindowCtrl>("UI/AlphaWindow");
  auto* beta = ui().OpenWindow<BetaWindowCtrl>("UI/BetaWindow");
  ASSERT_TRUE(alpha && beta);
  // Window orders start at 100 and go up by 20 for each window opened, so alpha gets 100 and beta
  // 120.
  EXPECT_EQ(alpha->GetNode().DrawingOrder(), 100);
  EXPECT_EQ(beta->GetNode().DrawingOrder(), 120);
  EXPECT_EQ(alpha->GetNode().Parent(), UIRoot::GetWindowAnchor());

  // Both panels put their close button on the same spot: the later window takes the touch.
  engine::InputRouter touches(*scene);
  const engine::Vec2 closeSpot{230, 330};
  EXPECT_EQ(touches.HitTest(closeSpot), beta->GetNode().Find("Panel/Close"));

  // Both windows are closed here, so the order falls back from 140 to 100 and gamma below starts
  // at the base again.
  beta->Close();
  ui().CloseUI(gb::UIType::Window, "UI/AlphaWindow");  // a path closes by its last segment
  EXPECT_TRUE(ui().OpenWindows().empty());
  EXPECT_FALSE(alpha->GetNode().IsActiveSelf());

  auto* gamma = ui().OpenWindow<GammaWindowCtrl>("UI/GammaWindow");
  ASSERT_NE(gamma, nullptr);
  EXPECT_EQ(gamma->GetNode().DrawingOrder(), 100);
  // The cached window shown again is put above the one that is open.
  ui().OpenWindow<AlphaWindowCtrl>("UI/AlphaWindow");
  EXPECT_EQ(alpha->GetNode().DrawingOrder(), 120);
  EXPECT_EQ(touches.HitTest(closeSpot), alpha->GetNode().Find("Panel/Close"));

  // Closing a window that is already hidden must not lower the next window below an open one.
  beta->Close();
  // Gamma holds 100 and alpha 120, so the next order is 140. If the repeated close had taken off
  // another 20, beta would get 120 and tie with alpha.
  auto* again = ui().OpenWindow<BetaWindowCtrl>("UI/BetaWindow");
  EXPECT_EQ(again->GetNode().DrawingOrder(), 140);
}

TEST_F(UIManagerTest, WidgetsStackFromAThousandAboveWindows) {
  OpenStartPage();
  // The trailing 5 is passed on to the unit when it is enabled, which is why the journal line ends
  // in it.
  auto* toast = ui().OpenWidget<ToastWidgetCtrl>("UI/ToastWidget", 5);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->GetNode().DrawingOrder(), 1000);
  EXPECT_EQ(toast->GetNode().Parent(), UIRoot::GetWidgetAnchor());
  EXPECT_THAT(Journal(), ElementsAre("Enable ToastWidget 5"));
  toast->Close();
  // The second close finds the toast already hidden and must leave the order alone; lowering it
  // twice would put the reopened toast at 980.
  toast->Close();
  ASSERT_EQ(ui().OpenWidget<ToastWidgetCtrl>("UI/ToastWidget"), toast);
  EXPECT_EQ(toast->GetNode().DrawingOrder(), 1000);
  // WidgetSortingOrder is the order the next widget would get: the toast took 1000, so 1020
  // follows.
  EXPECT_EQ(ui().WidgetSortingOrder(), 1020);
}

TEST_F(UIManagerTest, APageClosesTheOpenWindowsLastFirstThenTheOldPage) {
  OpenStartPage();
  auto* alpha = ui().OpenWindow<AlphaWindowCtrl>("UI/AlphaWindow");
  ui().OpenWindow<BetaWindowCtrl>("UI/BetaWindow");
  // Drops the two window Enable lines, so the journal checked below holds just what the page
  // change did.
  Journal().clear();

  auto* other = ui().OpenPage<OtherPageCtrl>("UI/OtherPage");
  ASSERT_NE(other, nullptr);
  EXPECT_THAT(Journal(), ElementsAre("Disable BetaWindow", "Disable AlphaWindow",
                                     "Disable TestPage", "Enable OtherPage"));
  EXPECT_EQ(ui().CurPage(), "OtherPage");
  EXPECT_FALSE(ui().HasOpenWindow());
  EXPECT_FALSE(alpha->GetNode().IsActiveSelf());
  // The old page is hidden but stays loaded, so it can be shown again without building a new one.
  EXPECT_FALSE(ui().FindLoaded(gb::UIType::Page, "TestPage")->IsActiveSelf());
  EXPECT_EQ(other->GetNode().Parent(), UIRoot::GetPageAnchor());
  EXPECT_FALSE(other->GetNode().DrawingOrder().has_value());

  auto* gamma = ui().OpenWindow<GammaWindowCtrl>("UI/GammaWindow");
  // The page change gave back the orders of both windows it closed; otherwise gamma would get 140.
  EXPECT_EQ(gamma->GetNode().DrawingOrder(), 100);

  // Pages have no order of their own: the page shown again is moved above the others.
  auto* test = ui().OpenPage<TestPageCtrl>("UI/TestPage");
  // Two pages sit under the anchor. TestPage was loaded first, at index 0, and showing it again
  // moves it to the last index, 1.
  EXPECT_EQ(test->GetNode().GetSiblingIndex(), 1);
}

TEST_F(UIManagerTest, ACachedUnitIsShownAgainWithItsFieldsAsTheyWere) {
  OpenStartPage();
  auto* first = ui().OpenWindow<AlphaWindowCtrl>("UI/AlphaWindow", 7);
  ASSERT_NE(first, nullptr);
  first->Close();
  auto* second = ui().OpenWindow<AlphaWindowCtrl>("UI/AlphaWindow");
  EXPECT_EQ(second, first);
  // The second open passes no argument, so the 7 from the first one is still in the field, and the
  // last journal line has no number.
  EXPECT_EQ(second->lastArg, 7);
  EXPECT_TRUE(second->GetNode().IsActiveSelf());
  EXPECT_EQ(UIRoot::GetWindowAnchor()->ChildCount(), 1u);
  EXPECT_THAT(Journal(),
              ElementsAre("Enable AlphaWindow 7", "Disable AlphaWindow", "Enable AlphaWindow"));
}

TEST_F(UIManagerTest, TheSameWindowOpenedTwiceNeedsTwoCloses) {
  OpenStartPage();
  auto* alpha = ui().OpenWindow<AlphaWindowCtrl>("UI/AlphaWindow");
  ui().OpenWindow<AlphaWindowCtrl>("UI/AlphaWindow");
  // The list of open windows keeps one entry per open call, duplicates included, and each close
  // takes off one. The cache still holds a single unit.
  EXPECT_THAT(ui().OpenWindows(), ElementsAre("AlphaWindow", "AlphaWindow"));
  alpha->Close();
  EXPECT_TRUE(ui().HasOpenWindow());
  alpha->Close();
  EXPECT_FALSE(ui().HasOpenWindow());

  ui().OpenSet = true;  // the settings panel counts as a window for the block puzzle
  EXPECT_TRUE(ui().HasOpenWindow());
  // The manager is a singleton, so the flag is put back instead of being left set after this test.
  ui().OpenSet = false;
}

TEST_F(UIManagerTest, ItemsAreNewEachTimeAndLeftToTheirOwner) {
  engine::Node* board = scene->CreateChild("Board");
  auto* one = ui().OpenItem<CellItemCtrl>("Game/CellItem", board);
  auto* two = ui().OpenItem<CellItemCtrl>("Game/CellItem", board);
  ASSERT_TRUE(one && two);
  EXPECT_NE(one, two);
  EXPECT_EQ(board->ChildCount(), 2u);
  EXPECT_EQ(one->GetNode().Name(), "CellItem");
  EXPECT_EQ(one->UIType, gb::UIType::Item);
  EXPECT_TRUE(one->GetNode().IsActiveSelf());
  EXPECT_EQ(one->GetNode().Position(), (engine::Vec2{12, 34}));  // the template's placement
  EXPECT_FALSE(one->GetNode().DrawingOrder().has_value());
  EXPECT_TRUE(Journal().empty());  // items are activated only

  log.Clear();
  // Closing by type and name does nothing for items, not even a log line: several can share one
  // name, so whoever opened an item has to dispose of it.
  ui().CloseUI(gb::UIType::Item, "CellItem");
  EXPECT_TRUE(one->GetNode().IsActiveSelf());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UIManagerTest, InitForgetsTheLoadedUnitsButNotTheCurrentPage) {
  auto* before = ui().OpenPage<TestPageCtrl>("UI/TestPage");
  ui().OpenWindow<AlphaWindowCtrl>("UI/AlphaWindow");
  ui().Init({});
  EXPECT_FALSE(ui().HasOpenWindow());
  EXPECT_TRUE(ui().CachedWindows().empty());
  EXPECT_EQ(ui().CurPage(), "TestPage");

  log.Clear();
  // The current page is still named TestPage, but its unit is no longer loaded. Opening it has to
  // cope with a name that leads to no unit, and builds a new one.
  auto* after = ui().OpenPage<TestPageCtrl>("UI/TestPage");
  EXPECT_TRUE(log.Lines().empty()) << "a forgotten page has nothing to close: no error";
  EXPECT_NE(after, before);
}

TEST_F(UIManagerTest, TheWindowCacheKeepsTenAndDropsTheOldestHiddenOne) {
  OpenStartPage();
  // The controller type is a template argument and must be known at compile time, so a running
  // number is mapped to its type by a switch.
  const auto open = [](int n) -> UIBase* {
    switch (n) {
// Pastes the number into the type and the path: 3 becomes Stack3WindowCtrl and "UI/Stack3".
#define GB_OPEN_STACK(N) \
  case N:                \
    return ui().OpenWindow<Stack##N##WindowCtrl>("UI/Stack" #N);
      GB_OPEN_STACK(0)
      GB_OPEN_STACK(1)
      GB_OPEN_STACK(2)
      GB_OPEN_STACK(3)
      GB_OPEN_STACK(4) GB_OPEN_STACK(5) GB_OPEN_STACK(6) GB_OPEN_STACK(7) GB_OPEN_STACK(8)
          GB_OPEN_STACK(9) GB_OPEN_STACK(10)
#undef GB_OPEN_STACK
    }
    return nullptr;
  };
  // Handles are kept instead of pointers because one of these nodes gets destroyed, and a handle
  // can still be asked whether its node exists.
  std::vector<engine::NodeHandle> windows;
  for (int n = 0; n <= 9; ++n) {
    UIBase* window = open(n);
    ASSERT_NE(window, nullptr);
    windows.push_back(window->GetNode().Handle());
    window->Close();
  }
  EXPECT_EQ(ui().CachedWindows().size(), 10u);

  open(0);  // the oldest is on screen again, so it is not the one to go
  // This is the eleventh window, one over the limit. Stack0 is the oldest but open, so Stack1, the
  // oldest hidden one, is dropped.
  UIBase* newest = open(10);
  windows.push_back(newest->GetNode().Handle());
  newest->Close();

  // Stack0 is still first although it was reopened: the cache lists windows in the order they were
  // loaded, not last used.
  const std::vector<std::string> kept = {"Stack0", "Stack2", "Stack3", "Stack4", "Stack5",
                                         "Stack6", "Stack7", "Stack8", "Stack9", "Stack10"};
  EXPECT_EQ(ui().CachedWindows(), kept);
  EXPECT_EQ(ui().FindLoaded(gb::UIType::Window, "Stack1"), nullptr);
  // Runs the queue of destroyed nodes, so the dropped window's node is gone when the handles are
  // read.
  engine::FlushDestroyed();
  for (std::size_t n = 0; n < windows.size(); ++n) {
    EXPECT_EQ(windows[n].Get() == nullptr, n == 1) << "Stack" << n;
  }

  // Stack0 is now hidden and the oldest, yet the cache is at its limit and not over it.
  ui().CloseUI(gb::UIType::Window, "Stack0");  // ten left: nothing more goes
  EXPECT_EQ(ui().CachedWindows(), kept);
}

// One failing operation, with the messages it has to leave in the log.
struct MessageCase {
  const char* what;
  std::function<bool()> act;  // true when the operation returned a unit
  std::vector<std::string> errors;
};

TEST_F(UIManagerTest, FailuresReturnNothingAndSayWhy) {
  OpenStartPage();
  const std::vector<MessageCase> cases = {
      {"unregistered path",
       [] { return ui().OpenWindow<AlphaWindowCtrl>("UI/Nowhere") != nullptr; },
       {"【UIManager】未注册UI，无法加载"}},
      {"registered without a template",
       [] { return ui().OpenWindow<GhostWindowCtrl>("UI/GhostWindow") != nullptr; },
       {"【UIManager】LoadUI 加载UI异常,获取组件为空"}},
      {"registered without a module",
       [] { return ui().OpenWindow<NoModuleWindowCtrl>("UI/NoModuleWindow") != nullptr; },
       {"【UIManager】同步加载UI预制失败,模块名字或者路径为空,模块名字:,资源路径:UI/"
        "NoModuleWindow",
        "【UIManager】LoadUI 加载UI异常,获取组件为空"}},
      {"no anchor to put an item under",
       [] { return ui().OpenItem<CellItemCtrl>("Game/CellItem", nullptr) != nullptr; },
       {"【UIManager】LoadUI 异常:Tetris,资源路径:Game/CellItem",
        "【UIManager】LoadUI 加载UI异常,获取组件为空"}},
      {"a unit that fails to show",
       [] { return ui().OpenWindow<ThrowingWindowCtrl>("UI/ThrowingWindow") != nullptr; },
       {"【UIManager】LoadUI 加载UI异常:no score to show"}},
      {"closing a page never loaded",
       [] {
         // The path is cut to its last segment before the lookup, so the message names LostPage
         // without the folder. Closing yields no unit, so the close cases return false and are
         // judged by their messages.
         ui().CloseUI(gb::UIType::Page, "UI/LostPage");
         return false;
       },
       {"【UIManager】加载UI异常,不存在该页面LostPage"}},
      {"closing a window never loaded",
       [] {
         ui().CloseUI(gb::UIType::Window, "LostWindow");
         return false;
       },
       {"【UIManager】加载UI异常,不存在该窗口LostWindow"}},
      {"closing a widget never loaded",
       [] {
         ui().CloseUI(gb::UIType::Widget, "LostWidget");
         return false;
       },
       {"【UIManager】加载UI异常,不存在该部件LostWidget"}},
  };
  for (const MessageCase& c : cases) {
    // Three of the cases expect the same "获取组件为空" message; without clearing, one left by an
    // earlier case could satisfy a later one.
    log.Clear();
    EXPECT_FALSE(c.act()) << c.what;
    for (const std::string& error : c.errors) EXPECT_TRUE(log.ContainsError(error)) << c.what;
  }
}

}  // namespace
}  // namespace gb::test
