/*
 * Picks the data directory on demand and keeps the answer in one static state. SetDataDirectory
 * touches no disk: it stores the choice and drops the cached answer, which makes the next
 * DataDirectory call look it up and create it again.
 */
#include "engine/base/DataDir.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct DataDirState {
  std::filesystem::path chosen;
  std::optional<std::filesystem::path> resolved;
};

DataDirState& State() {
  static DataDirState state;
  return state;
}

// Relative XDG values are invalid by that convention and are ignored.
std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
  // An empty variable counts as unset, so the lookup moves on to the next one.
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path p(value);
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

std::filesystem::path DefaultDirectory() {
  if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) return *xdg / "gamebox";
  if (auto home = AbsoluteEnv("HOME")) return *home / ".local" / "share" / "gamebox";
  LogError("neither XDG_DATA_HOME nor HOME is set; keeping data in ./gamebox-data");
  return std::filesystem::current_path() / "gamebox-data";
}

}  // namespace

std::filesystem::path DataDirectory() {
  DataDirState& s = State();
  if (s.resolved) return *s.resolved;
  std::filesystem::path dir = s.chosen.empty() ? DefaultDirectory() : s.chosen;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) LogError("cannot create data directory " + dir.string() + ": " + ec.message());
  // Kept even when creation failed, so the error is logged once and later calls return the same
  // path.
  s.resolved = dir;
  return dir;
}

void SetDataDirectory(const std::filesystem::path& dir) {
  DataDirState& s = State();
  s.chosen = dir;
  s.resolved.reset();
}

}  // namespace engine
