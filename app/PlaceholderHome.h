#pragma once
// The first screen until the real home exists: a title, a spinning star, a button with a press
// animation that counts its clicks, and a line in every script the box's languages need.
#include <memory>
#include <string>

#include "engine/scene/Scene.h"

namespace app {

std::unique_ptr<engine::Scene> MakePlaceholderHome(std::string locale);

}  // namespace app
