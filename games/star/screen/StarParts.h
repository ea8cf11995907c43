#pragma once
// Small helpers the star screen's pieces share: a template of the "PopStar" module under a node,
// the window opening motion, labels and buttons by path, and localised texts.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Button;
}  // namespace engine

namespace gb {

// The template's tree as the last child of `parent`; null, with an error line, when it is missing.
engine::Node* SpawnStarTemplate(std::string_view name, engine::Node& parent);
// Its "Panel" grows from 0.8 with a back-out ease while its "Backdrop" fades in.
void PlayStarOpenMotion(engine::Node& window);

engine::Label* StarLabelAt(engine::Node& root, std::string_view path);
// Wires the button at `path`; false (with an error line) when there is none.
bool OnStarClick(engine::Node& root, std::string_view path, std::function<void()> fn);
// A text in the current language (its font follows the language).
void SetLocalText(engine::Label* label, std::string text);
// A text of the box's table (StringKey name) or, failing that, of the game's own table.
std::string StarText(std::string_view key);

}  // namespace gb
