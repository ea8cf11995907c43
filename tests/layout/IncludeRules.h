#pragma once
// The table of which layer may include which. Layers from the bottom: engine, core, persistence,
// resources, ui, platform, shell, games, app; each may include its own and the ones below.
// A game's rules are narrower: core/, engine/base/, the physics wrapper engine/physics/, the two
// record headers of persistence/, their own game, the standard library and the JSON library.
#include <array>
#include <string>
#include <string_view>

namespace gb::layout {

struct Include {
  std::string path;
  bool angled;  // <...>: a system or library header
};

inline std::string_view TopOf(std::string_view path) {
  return path.substr(0, path.find('/'));
}

// "games/star/rules/X.cpp" -> "games/star/"
inline std::string GameOf(std::string_view path) {
  if (!path.starts_with("games/")) return {};
  const auto end = path.find('/', 6);
  return end == std::string_view::npos ? std::string() : std::string(path.substr(0, end + 1));
}

inline int LevelOf(std::string_view top) {
  constexpr std::array<std::string_view, 9> kLayers = {
      "engine", "core", "persistence", "resources", "ui", "platform", "shell", "games", "app"};
  for (std::size_t i = 0; i < kLayers.size(); ++i) {
    if (kLayers[i] == top) return static_cast<int>(i);
  }
  return -1;
}

inline bool IsStandardHeader(std::string_view name) {
  return name.find('.') == std::string_view::npos && name.find('/') == std::string_view::npos;
}

inline bool RulesMayInclude(std::string_view file, const Include& inc) {
  const std::string_view p = inc.path;
  if (inc.angled) return IsStandardHeader(p) || p.starts_with("nlohmann/");
  // The physics world is an engine service like the clock: rules step it through the engine's
  // small wrapper, whose header names nothing of the physics library.
  return p.starts_with("core/") || p.starts_with("engine/base/") ||
         p.starts_with("engine/physics/") || p == "persistence/GameStore.h" ||
         p == "persistence/RecordFields.h" || p.starts_with(GameOf(file));
}

inline bool Allowed(std::string_view file, const Include& inc) {
  const bool rules = file.starts_with("games/") && file.find("/rules/") != std::string_view::npos;
  if (rules) return RulesMayInclude(file, inc);
  const int from = LevelOf(TopOf(file));
  if (inc.angled) {
    // Only the engine talks to SDL, SQLite, fontconfig and the physics library, and only the
    // engine knows it may run in a browser.
    const std::string_view p = inc.path;
    if (p.starts_with("emscripten") || p.starts_with("ft2build")) return from == LevelOf("engine");
    const bool platformLib = p.starts_with("SDL") || p.starts_with("sqlite") ||
                             p.starts_with("fontconfig") || p.starts_with("bullet/") ||
                             p.starts_with("btBullet") || p.starts_with("Bullet");
    return !platformLib || from == LevelOf("engine") || from == LevelOf("app");
  }
  const std::string_view top = TopOf(inc.path);
  const int to = LevelOf(top);
  // The host bridge and the hosts know nothing of the UI; the promotion panels are UI units.
  const bool bridge = file.starts_with("platform/bridge/") || file.starts_with("platform/host/");
  if (bridge && (top == "ui" || inc.path.starts_with("platform/promotion/"))) return false;
  if (to < 0) return !inc.path.starts_with("tests/");  // a header beside the file
  if (to > from) return false;
  // A game's screens use their own game only.
  if (top == "games" && from == LevelOf("games")) return inc.path.starts_with(GameOf(file));
  return true;
}

}  // namespace gb::layout
