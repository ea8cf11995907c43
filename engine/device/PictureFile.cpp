/*
 * Finds a picture through ResolveResource, whose order of endings lets ".svg" win over ".png", and
 * logs a miss.
 */
#include "engine/device/PictureFile.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"

namespace engine {

std::filesystem::path FindPicture(std::string_view logicalPath) {
  std::filesystem::path file = ResolveResource(logicalPath, {".svg", ".png"});
  if (file.empty()) LogError("picture not found: " + std::string(logicalPath));
  return file;
}

}  // namespace engine
