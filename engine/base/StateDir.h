#pragma once
// Where the box keeps what it remembers about the machine rather than the player: the window's
// placement and the logs. Losing it costs nothing a player made, so it is state, not data.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A folder set with SetStateDirectory (gamebox's --data-dir keeps its state beside the data);
// otherwise $XDG_STATE_HOME/gamebox, else $HOME/.local/state/gamebox. Created on first use.
std::filesystem::path StateDirectory();

// An empty path returns to the default lookup.
void SetStateDirectory(const std::filesystem::path& dir);

// Earlier versions kept these files in the data directory: each that is there and not yet in the
// state directory is moved across, once. A file already in its new place is never overwritten
// (the old one stays where it was). Returns a line for the log per file moved or left.
std::vector<std::string> MoveStateFrom(const std::filesystem::path& oldDir,
                                       const std::vector<std::string>& names);

}  // namespace engine
