#pragma once
// Where the box keeps what it must remember between runs: the preference database, saved games
// and logs. Resolved once and created on first use.
#include <filesystem>

namespace engine {

// `--data-dir` wins; otherwise $XDG_DATA_HOME/gamebox, else $HOME/.local/share/gamebox.
std::filesystem::path DataDirectory();

// An empty path returns to the default lookup. Takes effect at the next DataDirectory() call.
void SetDataDirectory(const std::filesystem::path& dir);

}  // namespace engine
