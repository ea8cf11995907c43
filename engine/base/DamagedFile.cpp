/*
 * Tries the plain name, then counts up from 1 until exists() reports no file; it creates nothing,
 * so callers should rename promptly.
 */
#include "engine/base/DamagedFile.h"

#include <string>
#include <system_error>

namespace engine {

std::filesystem::path FreeDamagedPath(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path candidate = file;
  candidate += ".damaged";
  for (int n = 1; std::filesystem::exists(candidate, ec); ++n) {
    candidate = file;
    candidate += ".damaged." + std::to_string(n);
  }
  return candidate;
}

}  // namespace engine
