#pragma once
// Reaching the pieces of the number game's templates: spawning a template of the "Number" module
// and finding labels and buttons by path, with an error line for a piece that is missing.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Button;
}  // namespace engine

namespace gb {

engine::Node* SpawnNumberTemplate(std::string_view name, engine::Node& parent);
engine::Label* NumberLabel(engine::Node& root, std::string_view path);
bool OnNumberClick(engine::Node& root, std::string_view path, std::function<void()> fn);
void SetNumberText(engine::Node& root, std::string_view path, const std::string& text);
// A window's "Panel" grows from 0.8 with a back-out ease while its "Backdrop" fades in.
void PlayNumberOpenMotion(engine::Node& window);

}  // namespace gb
