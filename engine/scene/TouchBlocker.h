#pragma once
// Swallows every touch on its box: modal backdrops keep what lies below from being pressed.
#include <string_view>

#include "engine/scene/TouchHandler.h"

namespace engine {

class TouchBlocker : public TouchHandler {
 public:
  std::string_view TypeName() const override { return "TouchBlocker"; }
};

}  // namespace engine
