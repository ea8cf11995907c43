#pragma once
// A short message that appears at (0, -100) over its parent, rises to (0, 200) in 0.5 s and is gone
// 1 s after it appeared. Several may be on screen at once.
#include <string>

#include "engine/scene/Node.h"

namespace gb {

class ShortTip {
 public:
  static constexpr double RiseSeconds = 0.5;
  static constexpr double LifeSeconds = 1.0;

  static engine::Node* Show(const std::string& text, engine::Node& parent);
};

}  // namespace gb
