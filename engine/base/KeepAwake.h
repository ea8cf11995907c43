#pragma once
// Whether the screen saver must wait: while something moves on its own that the player watches
// without touching anything (the jump game's piece in flight). Otherwise the desktop's screen
// saver runs as it would for any other window.
namespace engine {

void KeepDisplayAwake(bool awake);
bool DisplayKeptAwake();

}  // namespace engine
