// A game controller plays as the keys do: driven headless through SDL's virtual joystick, plugged
// in and pulled out during the run.
#include "engine/sdl/Gamepads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Change = engine::Gamepads::KeyChange;

// Each test sets the state of a virtual pad through Button or Axis, which drain SDL's queue into
// Gamepads and return the key changes that come out. Text flattens them for comparison.
class GamepadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL otherwise holds back joystick input while the program has no focused window, and this
    // test opens none.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    pads_ = std::make_unique<engine::Gamepads>();
  }
  void TearDown() override {
    // The detach is drained while the pads object still exists, so it sees the removal. It must
    // then go before the subsystem shuts down, since it holds SDL controllers.
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    Drain();
    pads_.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  void PlugIn() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // The pad has every controller axis and button, so the SDL enum values serve directly as its
    // virtual indices.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device_, 0) << SDL_GetError();
    // Draining hands the device event to the pads object, which opens the pad. The lookup below
    // finds only joysticks that are already open.
    Drain();
    stick_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_));
    ASSERT_NE(stick_, nullptr);
  }
  std::vector<Change> Drain() {
    std::vector<Change> out;
    // A virtual button or axis that was set becomes an event only once the joysticks are updated,
    // so this comes before polling.
    SDL_JoystickUpdate();
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      for (Change& c : pads_->Handle(e)) out.push_back(std::move(c));
    }
    return out;
  }
  std::vector<Change> Button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(stick_, b, down ? 1 : 0);
    return Drain();
  }
  std::vector<Change> Axis(SDL_GameControllerAxis a, Sint16 value) {
    SDL_JoystickSetVirtualAxis(stick_, a, value);
    return Drain();
  }
  // Writes a press as + and a release as -, in order, as in "Left- Right+".
  static std::string Text(const std::vector<Change>& changes) {
    std::string out;
    for (const Change& c : changes) out += (out.empty() ? "" : " ") + c.name + (c.down ? "+" : "-");
    return out;
  }

  std::unique_ptr<engine::Gamepads> pads_;
  int device_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

TEST_F(GamepadsTest, ButtonsPressAndLetGoTheirKeys) {
  PlugIn();
  ASSERT_EQ(pads_->Open(), 1u) << "a pad plugged in during the run is opened";
  const std::vector<std::pair<SDL_GameControllerButton, std::string>> buttons = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},
      {SDL_CONTROLLER_BUTTON_A, "Space"},
      {SDL_CONTROLLER_BUTTON_B, "Escape"},
      {SDL_CONTROLLER_BUTTON_START, "Pause"},
      {SDL_CONTROLLER_BUTTON_BACK, "Tab"},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "PageUp"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "PageDown"},
  };
  for (const auto& [button, key] : buttons) {
    EXPECT_EQ(Text(Button(button, true)), key + "+");
    EXPECT_EQ(Text(Button(button, false)), key + "-");
  }
  EXPECT_EQ(Text(Button(SDL_CONTROLLER_BUTTON_X, true)), "") << "a button that stands for no key";
}

TEST_F(GamepadsTest, TheLeftStickIsTheArrowsWithoutChatterAndAPulledPadCloses) {
  PlugIn();
  // Full deflection is 32767. 30000 is past half and presses the key; 12000, about 0.37, is enough
  // to keep it held but not to press it anew.
  EXPECT_EQ(Text(Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000)), "Right+");
  EXPECT_EQ(Text(Axis(SDL_CONTROLLER_AXIS_LEFTX, 12000)), "") << "still pushed past a third";
  EXPECT_EQ(Text(Axis(SDL_CONTROLLER_AXIS_LEFTX, 0)), "Right-");
  EXPECT_EQ(Text(Axis(SDL_CONTROLLER_AXIS_LEFTX, 12000)), "") << "not yet half way";
  EXPECT_EQ(Text(Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000)), "Left+");
  // One jump from side to side gives two changes, and the old arrow is let go before the new one
  // is pressed.
  EXPECT_EQ(Text(Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000)), "Left- Right+") << "flicked across";
  // Right is still held here, and only the change on the other axis is reported.
  EXPECT_EQ(Text(Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000)), "Down+") << "the stick's y grows down";
  EXPECT_EQ(Text(Axis(SDL_CONTROLLER_AXIS_RIGHTX, 30000)), "") << "the right stick is not used";
  SDL_JoystickDetachVirtual(device_);
  // Marks the device as gone, so TearDown doesn't detach it a second time.
  device_ = -1;
  Drain();
  EXPECT_EQ(pads_->Open(), 0u);
}

}  // namespace
