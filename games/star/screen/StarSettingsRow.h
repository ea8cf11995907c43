#pragma once
// The star game's own line in the box's settings panel: the colour-blind symbols switch. The
// panel is the box's; the game adds its line below the others while the panel is open from it,
// and the panel grows to hold it.
#include <functional>

namespace engine {
class Node;
}

namespace gb {

struct StarSettingsRow {
  // Adds the switch to the settings panel `panel` (the "ComSet" tree); false when it is not one.
  static bool AddTo(engine::Node& panel, bool on, std::function<void(bool)> changed);
};

}  // namespace gb
