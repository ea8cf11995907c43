#pragma once
// "Demo": the box's look on one screen. A text in each of the fourteen languages (from the language
// table), the shared panel, buttons, toggles and coin counter, a tutorial mask with a hole over one
// button, a ring filling up, a flipbook promo and the frame-rate readout.
#include <memory>

#include "engine/scene/Scene.h"

namespace app {

std::unique_ptr<engine::Scene> MakeDemoScreen();

}  // namespace app
