/*
 * Connects the shell to the engine and the bridge at program start. RegisterShellScenes hands over
 * the two drawing objects and the ranking rule before it installs the host, then registers a
 * factory for each home screen. FirstScreenName returns one of those two registered names, so the
 * strings must stay equal.
 */
#include "shell/ShellScenes.h"

#include <memory>

#include "engine/scene/SceneManager.h"
#include "platform/bridge/BridgeTypes.h"
#include "platform/bridge/BridgeUi.h"
#include "platform/bridge/HostActivity.h"
#include "platform/host/DesktopHostUi.h"
#include "platform/host/LocalLeaderboard.h"
#include "platform/host/MakeHost.h"
#include "shell/GameCatalogue.h"
#include "shell/HomeManager.h"
#include "shell/PopStarHome.h"
#include "shell/ShellBridgeUi.h"
#include "shell/host/DesktopHostView.h"
#include "ui/components/ComponentTemplateTypes.h"

namespace gb {

void RegisterShellScenes(engine::SceneManager& scenes, std::string_view hostChoice) {
  // Static because Install is given bare pointers: both objects have to outlive this call.
  static ShellBridgeUi bridgeUi;
  static DesktopHostView hostView;
  // The shared templates use the UI components; registering them again is harmless.
  RegisterUIComponentTypes();
  BridgeUi::Install(&bridgeUi);
  DesktopHostUi::Install(&hostView);
  // A game that posts times ranks the shortest first.
  LocalLeaderboard::SetRankOrder([](std::string_view game) {
    // An unknown name, or a game with no catalogue entry, yields false and so does not count as
    // timed.
    const auto type = GameTypeFromName(game);
    const GameEntry* entry = type ? FindGame(*type) : nullptr;
    return entry != nullptr && entry->scoreForm == ScoreForm::Seconds;
  });
  HostActivity::Install(MakeHost(hostChoice));
  scenes.Register("Home", [] { return std::make_unique<HomeManager>(); });
  scenes.Register("SinglePopStar", [] { return std::make_unique<PopStarHome>(); });
}

std::string FirstScreenName(std::string_view channel) {
#ifdef GAMEBOX_STAR_ONLY
  (void)channel;
  return "SinglePopStar";
#else
  // The match is exact: "PopStar" or an empty channel gives "Home".
  return channel == "popstar" ? "SinglePopStar" : "Home";
#endif
}

}  // namespace gb
