#pragma once
// What the program calls once at start to get the box's home screens and the host: registers
// "Home" and "SinglePopStar", installs the host named by `hostChoice` ("desktop" or "script:FILE")
// and the shell's drawings of the bridge's tips and the desktop host's panels.
#include <string>
#include <string_view>

namespace engine {
class SceneManager;
}

namespace gb {

void RegisterShellScenes(engine::SceneManager& scenes, std::string_view hostChoice);
// The first screen of a run: "SinglePopStar" for the channel "popstar" (or a star-only build),
// "Home" otherwise.
std::string FirstScreenName(std::string_view channel);

}  // namespace gb
