#pragma once
// Small helpers every game's screen uses on its templates: a template of the game's module under
// a node, the window opening motion, and labels and buttons reached by path — each missing piece
// reported with an error line naming the game's module.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Button;
}  // namespace engine

namespace gb::parts {

// The template `name` of `module` as the last child of `parent`; null, with an error line, when
// it cannot be loaded.
engine::Node* Spawn(std::string_view module, std::string_view name, engine::Node& parent);
// The node at `path`, or an empty one made in its place (logged), so a broken template still
// gives a screen that works.
engine::Node& Required(engine::Node& root, std::string_view path);
// The window's "Panel" grows from 0.8 with a back-out ease while its "Backdrop" fades in.
void PlayOpenMotion(engine::Node& window);

// The Label / Button of the node at `path` below `root`; null, with an error line, when none.
engine::Label* LabelAt(engine::Node& root, std::string_view path);
engine::Button* ButtonAt(engine::Node& root, std::string_view path);
// Wires the button at `path`; false (with an error line) when there is none.
bool OnClick(engine::Node& root, std::string_view path, std::function<void()> fn);
// Shows `text` at `path` in the current language's font.
void SetText(engine::Node& root, std::string_view path, std::string text);
// Shows `text` in `label` (when there is one) in the current language's font.
void SetLocalText(engine::Label* label, std::string text);

}  // namespace gb::parts
