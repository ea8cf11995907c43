#pragma once
// The keys that drive the focus ring on every screen: the arrows (and W/A/S/D) move it, Tab and
// Shift+Tab go through what can be pressed in reading order, Enter or Space presses. A gamepad's
// buttons arrive as these same keys (engine/sdl maps them).
#include <string_view>

namespace engine {
class Node;
}

namespace gb {

// Whether the key is one of the ring's.
bool IsFocusKey(std::string_view key);
// Tab: +1, Shift+Tab: -1, any other key: 0.
int TabStep(std::string_view key);
// Hands a ring key to the focus ring; false (and nothing done) for any other key.
bool FocusKey(std::string_view key);
// Every button and switch under `subtree` becomes a first choice of the ring (a list's cards).
void MarkFirstChoices(engine::Node& subtree);
// PageUp: -1, PageDown: +1 (the gamepad's shoulder buttons), any other key: 0.
int PageStep(std::string_view key);

}  // namespace gb
