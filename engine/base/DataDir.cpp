/*
 * Routes the getter and the setter to one shared folder object, built on the first call to either.
 */
#include "engine/base/DataDir.h"

#include "engine/base/XdgFolder.h"

namespace engine {
namespace {

XdgFolder& Folder() {
  static XdgFolder folder("XDG_DATA_HOME", ".local/share", "data");
  return folder;
}

}  // namespace

std::filesystem::path DataDirectory() {
  return Folder().Get();
}

void SetDataDirectory(const std::filesystem::path& dir) {
  Folder().Set(dir);
}

}  // namespace engine
