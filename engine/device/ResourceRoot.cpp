/*
 * Maps store paths to files under one root folder. The root is searched for at the first
 * ResourceRoot call unless SetResourceRoot gave one before, and is then kept; an empty root means
 * not chosen yet, so setting an empty one starts the search again. ResolveResource refuses a bad
 * path before it touches the root, then tries the path itself and the endings in the caller's
 * order.
 */
#include "engine/device/ResourceRoot.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/base/Log.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/PageResources.h"
#endif

namespace engine {
namespace {

std::filesystem::path& Root() {
  static std::filesystem::path root;
  return root;
}

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

bool HoldsStore(const std::filesystem::path& candidate) {
  std::error_code ec;
  return std::filesystem::is_directory(candidate / "BuildOut", ec);
}

std::filesystem::path FindRoot() {
  if (const char* env = std::getenv("GAMEBOX_ASSETS"); env && *env) {
    if (HoldsStore(env)) return env;
    LogError(std::string("GAMEBOX_ASSETS=") + env +
             " holds no BuildOut folder; looking beside the program");
  }
  auto dir = ExecutableDir();
  // Beside the program in a build folder; ../share/gamebox/assets once installed to a prefix.
  for (auto candidate : {dir / "assets", dir.parent_path() / "assets",
                         dir.parent_path() / "share" / "gamebox" / "assets"}) {
    if (HoldsStore(candidate)) return candidate;
  }
  // The fallback still becomes the root, so the search and this error are not repeated at each
  // lookup.
  LogError("resource store not found beside " + dir.string());
  return dir / "assets";
}

bool ClimbsOut(const std::filesystem::path& p) {
  // Joining an absolute path to the root would discard the root. The loop below compares whole
  // components: "a/../b" is refused although it stays inside, "a..b" is not.
  if (p.is_absolute()) return true;
  for (const auto& part : p)
    if (part == "..") return true;
  return false;
}

}  // namespace

std::filesystem::path ResourceRoot() {
  if (Root().empty()) {
    Root() = FindRoot();
    LogInfo("resource store: " + Root().string());
  }
  return Root();
}

void SetResourceRoot(const std::filesystem::path& root) {
  Root() = root;
}

std::filesystem::path ResolveResource(std::string_view logicalPath,
                                      std::initializer_list<std::string_view> endings) {
  std::filesystem::path rel(logicalPath);
  if (ClimbsOut(rel)) {
    LogError("resource path refused: " + std::string(logicalPath));
    return {};
  }
  std::error_code ec;
  auto base = ResourceRoot() / rel;
  if (rel.has_extension() && std::filesystem::is_regular_file(base, ec)) return base;
  for (auto ending : endings) {
    auto candidate = base;
    // Appended, not substituted: "Icon.v2" with ".png" becomes "Icon.v2.png".
    candidate += std::string(ending);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
#ifdef __EMSCRIPTEN__
  web::FetchMissingResource(logicalPath);
#endif
  return {};
}

}  // namespace engine
