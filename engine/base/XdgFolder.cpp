/*
 * Works out a folder once and remembers it. Get prefers the folder given to Set, else asks
 * Default, then creates the result and caches it; Set drops the cache, so the next Get chooses
 * again.
 */
#include "engine/base/XdgFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path p(value);
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

}  // namespace

XdgFolder::XdgFolder(const char* variable, std::filesystem::path underHome, const char* what)
    : variable_(variable), underHome_(std::move(underHome)), what_(what) {}

// With underHome_ ".local/state", HOME=/home/u and the variable unset, this gives
// /home/u/.local/state/gamebox.
std::filesystem::path XdgFolder::Default() const {
  if (auto xdg = AbsoluteEnv(variable_)) return *xdg / "gamebox";
  if (auto home = AbsoluteEnv("HOME")) return *home / underHome_ / "gamebox";
  LogError(std::string("neither ") + variable_ + " nor HOME is set; keeping " + what_ +
           " in ./gamebox-data");
  return std::filesystem::current_path() / "gamebox-data";
}

std::filesystem::path XdgFolder::Get() {
  if (resolved_) return *resolved_;
  std::filesystem::path dir = chosen_.empty() ? Default() : chosen_;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec)
    LogError(std::string("cannot create the ") + what_ + " directory " + dir.string() + ": " +
             ec.message());
  // Remembered even when creation failed: the error is logged once per choice, and callers meet
  // the failure when they use the folder.
  resolved_ = dir;
  return dir;
}

void XdgFolder::Set(const std::filesystem::path& dir) {
  chosen_ = dir;
  resolved_.reset();
}

}  // namespace engine
