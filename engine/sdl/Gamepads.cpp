/*
 * Turns controller events into key presses and releases. Handle opens and closes pads as they come
 * and go, looks buttons up in a fixed table and passes stick movement to Stick, which remembers
 * each axis's last direction and reports only changes. Both maps are keyed by SDL's instance id,
 * which stays the same while a pad is connected.
 */
#include "engine/sdl/Gamepads.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kPushed = 16384;  // half way
constexpr int kLetGo = 10923;   // a third: a stick resting near the line does not chatter

}  // namespace

Gamepads::Gamepads() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
}

Gamepads::~Gamepads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void Gamepads::OpenPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // SDL also announces pads that were there at the start, which the constructor has already
  // opened; this keeps them from being opened twice.
  if (pads_.count(id) != 0) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (pad == nullptr) {
    LogError(std::string("cannot open the game controller: ") + SDL_GetError());
    return;
  }
  pads_[id] = pad;
  const char* name = SDL_GameControllerName(pad);
  LogInfo(std::string("game controller connected: ") + (name != nullptr ? name : "?"));
}

void Gamepads::ClosePad(SDL_JoystickID id) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
  std::erase_if(stick_, [id](const auto& entry) { return entry.first.first == id; });
  LogInfo("game controller disconnected");
}

std::string Gamepads::KeyFor(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "Right";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "Down";
    case SDL_CONTROLLER_BUTTON_A:
      return "Space";
    case SDL_CONTROLLER_BUTTON_B:
      return "Escape";
    case SDL_CONTROLLER_BUTTON_START:
      return "Pause";
    case SDL_CONTROLLER_BUTTON_BACK:
      return "Tab";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return "PageUp";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return "PageDown";
    default:
      return {};
  }
}

std::vector<Gamepads::KeyChange> Gamepads::Stick(const SDL_ControllerAxisEvent& e) {
  const bool sideways = e.axis == SDL_CONTROLLER_AXIS_LEFTX;
  if (!sideways && e.axis != SDL_CONTROLLER_AXIS_LEFTY) return {};
  // An axis seen for the first time starts at 0, the centre. The reference lets the new direction
  // be stored at the end.
  int& was = stick_[{e.which, e.axis}];
  int now = was;
  if (e.value >= kPushed) now = 1;
  if (e.value <= -kPushed) now = -1;
  // Between the two thresholds the old direction holds: 17000 presses Right, 12000 keeps it held
  // and 10000 lets it go.
  if (was != 0 && e.value > -kLetGo && e.value < kLetGo) now = 0;
  if (now == was) return {};
  // The stick's y grows downwards.
  auto name = [sideways](int way) {
    return std::string(sideways ? (way < 0 ? "Left" : "Right") : (way < 0 ? "Up" : "Down"));
  };
  std::vector<KeyChange> out;
  // A stick thrown from left to right in one event releases Left before it presses Right, so both
  // are never held at once.
  if (was != 0) out.push_back({name(was), false});
  if (now != 0) out.push_back({name(now), true});
  was = now;
  return out;
}

std::vector<Gamepads::KeyChange> Gamepads::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here which is a device index, as OpenPad expects; in the removal event it is the instance
      // id that ClosePad looks up.
      OpenPad(e.cdevice.which);
      return {};
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(e.cdevice.which);
      return {};
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      std::string key = KeyFor(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      if (key.empty()) return {};
      return {{std::move(key), e.type == SDL_CONTROLLERBUTTONDOWN}};
    }
    case SDL_CONTROLLERAXISMOTION:
      return Stick(e.caxis);
    default:
      return {};
  }
}

}  // namespace engine
