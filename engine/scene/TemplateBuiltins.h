#pragma once
// The engine's own component types for templates (see ComponentFactory.h).
#include <functional>
#include <string>

#include "engine/scene/ComponentFactory.h"

namespace engine {

void RegisterBuiltinComponentTypes(const std::function<void(std::string, ComponentBuilder)>& add);

// A template's picture name: "Module/Path" stands for the store path
// "BuildOut/Module/Sprites/Path"; a name that already starts with "BuildOut/" is kept.
std::string SpriteStorePath(const std::string& name);

}  // namespace engine
