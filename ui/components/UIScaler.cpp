#include "ui/components/UIScaler.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace gb {

void UIScaler::Describe(nlohmann::json& entry) const {
  entry["matchWidthOrHeight"] = matchWidthOrHeight;
}

// Blended in log space, so matching halfway between a wide and a tall screen treats both alike.
float UIScaler::ScaleFor(engine::Vec2 screen) const {
  if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(screen.x > 0) ||
      !(screen.y > 0))
    return 1;
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace gb
