/*
 * Exercises the helpers that attach and detach listeners on buttons and toggles. Listeners write
 * into the shared journal, which shows their order relative to the button sound. Calls with a
 * missing control or callback are judged by the captured log and by the controls staying without
 * listeners.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Toggle.h"
#include "tests/ui_manager/UITestFixture.h"
#include "ui/manager/UIEvents.h"

namespace gb::test {
namespace {

using ::testing::ElementsAre;

class UIEventsTest : public UITest {};

TEST_F(UIEventsTest, ClickListenersRunInOrderAfterTheButtonSoundUntilRemoved) {
  RecordButtonSound();
  Journal().clear();
  engine::Node node("Button");
  auto& button = node.Add<engine::Button>();
  UIEvents::AddButtonClickEvent(&button, [] { Journal().push_back("first"); });
  // The false leaves the sound out for this listener, so the journal holds one "play button" for
  // the whole click, not two.
  UIEvents::AddButtonClickEvent(
      &button, [] { Journal().push_back("second"); }, false);
  button.onClick();
  EXPECT_THAT(Journal(), ElementsAre("play button", "first", "second"));

  UIEvents::RemoveButtonClickEvent(&button);
  // Removal takes no listener as argument: it empties the whole callback, sound included.
  EXPECT_FALSE(button.onClick);
}

TEST_F(UIEventsTest, ToggleListenersReceiveTheNewState) {
  engine::Node node("Toggle");
  auto& toggle = node.Add<engine::Toggle>();
  UIEvents::AddToggle(&toggle, [](bool on) { Journal().push_back(on ? "on" : "off"); });
  // Changing the state from code notifies listeners just as a touch would, so no input has to be
  // simulated.
  toggle.SetIsOn(true);
  toggle.SetIsOn(false);
  EXPECT_THAT(Journal(), ElementsAre("on", "off"));
  UIEvents::RemoveToggle(&toggle);
  EXPECT_FALSE(toggle.onChanged);
}

TEST_F(UIEventsTest, AMissingArgumentIsReportedAndNothingIsAdded) {
  engine::Node node("Controls");
  auto& button = node.Add<engine::Button>();
  auto& toggle = node.Add<engine::Toggle>();
  // An empty std::function throws when called, so it has to be refused when added and not at the
  // first click.
  const std::function<void()> noAction;
  const std::function<void(bool)> noToggleAction;
  const struct {
    std::function<void()> act;
    const char* error;
  } cases[] = {
      {[&] { UIEvents::AddButtonClickEvent(&button, noAction); },
       "【UIEvents】AddButtonClickEvent 未添加回调函数"},
      {[&] { UIEvents::AddButtonClickEvent(nullptr, noAction); },
       "【UIEvents】AddButtonClickEvent 未添加回调函数"},
      {[] { UIEvents::AddButtonClickEvent(nullptr, [] {}); },
       "【UIEvents】AddButtonClickEvent 按钮为空"},
      {[] { UIEvents::RemoveButtonClickEvent(nullptr); },
       "【UIEvents】RemoveButtonClickEvent 按钮为空"},
      {[&] { UIEvents::AddToggle(&toggle, noToggleAction); },
       "【UIEvents】AddToggle 未添加回调函数"},
      {[] { UIEvents::AddToggle(nullptr, [](bool) {}); }, "【UIEvents】AddToggle 单选框为空"},
      {[] { UIEvents::RemoveToggle(nullptr); }, "【UIEvents】RemoveToggle 单选框为空"},
  };
  for (const auto& c : cases) {
    // The first two cases expect the same text, so a line left from the first would satisfy the
    // second.
    log.Clear();
    c.act();
    EXPECT_TRUE(log.ContainsError(c.error)) << c.error;
  }
  EXPECT_FALSE(button.onClick);
  EXPECT_FALSE(toggle.onChanged);
}

}  // namespace
}  // namespace gb::test
