#pragma once
// Component types that templates can name in "components": [{"type": "...", ...}]. Any layer
// registers its own (UI animations, translated texts, ...) before it loads templates that use
// them. Built in: Sprite, Label, RoundedRect, Button, Toggle, ToggleGroup, DragArea, TouchBlocker,
// Camera2D (fields in TemplateBuiltins.cpp).
//
// A builder gets the node and the component's entry. It should configure the node's component of
// its type, adding one when there is none (GetOrAdd), and apply only the fields present: that is
// what lets an entry on a nested template's root override the instance's component. Read the
// fields through TemplateFields so bad and unknown ones are reported; an exception it throws is
// reported with the node's path and the build goes on.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

using ComponentBuilder = std::function<void(Node&, const nlohmann::json&)>;

// A later registration under the same name replaces the earlier one.
void RegisterComponentType(std::string name, ComponentBuilder builder);
// Null when no type of that name is registered.
const ComponentBuilder* FindComponentType(std::string_view name);
std::vector<std::string> RegisteredComponentTypes();

}  // namespace engine
