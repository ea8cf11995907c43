#pragma once
// Game controllers as keys: SDL's game-controller layout (any pad SDL knows, plugged in before or
// during the run) is turned into the key names the screens already read, so a pad plays wherever
// the keyboard does.
//   D-pad, left stick  -> Left / Right / Up / Down (the stick past half way, let go below a third)
//   A -> Space (presses; the jump game charges while it is held), B -> Escape (back),
//   Start -> Pause, Back -> Tab, left / right shoulder -> PageUp / PageDown.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace engine {

class Gamepads {
 public:
  struct KeyChange {
    std::string name;
    bool down = true;
  };

  // Opens the pads already plugged in; SDL's game-controller subsystem must be on.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // The keys an event stands for (none for events that are not a pad's); pads plugged in or
  // pulled out are opened and closed here.
  std::vector<KeyChange> Handle(const SDL_Event& e);
  std::size_t Open() const { return pads_.size(); }

  // The key name of a pad button, or "" for buttons that stand for no key.
  static std::string KeyFor(SDL_GameControllerButton button);

 private:
  void OpenPad(int deviceIndex);
  void ClosePad(SDL_JoystickID id);
  std::vector<KeyChange> Stick(const SDL_ControllerAxisEvent& e);

  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  // Per pad and stick axis: -1, 0 or +1, where the stick was last pushed.
  std::map<std::pair<SDL_JoystickID, int>, int> stick_;
};

}  // namespace engine
