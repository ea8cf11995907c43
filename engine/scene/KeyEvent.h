#pragma once
// A key press by its SDL key name ("Left", "W", "Escape", "Return", "Space", ...); modifiers are a
// prefix: "Ctrl+Z".
#include <string>

namespace engine {

struct KeyEvent {
  std::string name;
};

}  // namespace engine
