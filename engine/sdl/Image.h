#pragma once
// Reading pictures back as pixels: end-to-end tests look at screenshots through this.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct PixelImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;  // row-major, top-left first
  Color At(int x, int y) const;
};

std::optional<PixelImage> ReadImage(const std::string& path);

}  // namespace engine
