/*
 * Turns a missing sound's path into at most one request per game to the page's script, ignoring
 * other paths.
 */
#include "engine/web/PageResources.h"

#include <emscripten.h>

#include <set>
#include <string>

#include "engine/base/Log.h"

// EM_ASM names its arguments $0, $1, ...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

namespace engine::web {

void FetchMissingResource(std::string_view logicalPath) {
  constexpr std::string_view kStore = "BuildOut/";
  if (!logicalPath.starts_with(kStore)) return;
  // "BuildOut/Foo/Sounds/a" leaves "Foo/Sounds/a": the slash is at 3, and the game is Foo.
  const std::string_view rest = logicalPath.substr(kStore.size());
  const auto slash = rest.find('/');
  if (slash == std::string_view::npos || !rest.substr(slash + 1).starts_with("Sounds/")) return;
  static std::set<std::string, std::less<>> asked;
  const std::string game(rest.substr(0, slash));
  // insert reports false for a game already asked for, so its further missing sounds stop here.
  if (!asked.insert(game).second) return;
  LogInfo("fetching the sounds of " + game);
  // engine/web/sound.js adds the package's script to the page.
  // clang-format off
  EM_ASM({ if (Module.gameboxFetchSounds) Module.gameboxFetchSounds(UTF8ToString($0)); }, game.c_str());
  // clang-format on
}

}  // namespace engine::web
