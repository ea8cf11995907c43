#pragma once
// Shows a VideoPlayer's current frame in the Sprite of the same node, once per frame. Either can
// be added first; without both nothing is shown.
#include <string_view>

#include "engine/scene/Component.h"

namespace gb {

class PlayVideo : public engine::Component {
 public:
  std::string_view TypeName() const override { return "PlayVideo"; }

 protected:
  void Update(double dt) override;
};

}  // namespace gb
