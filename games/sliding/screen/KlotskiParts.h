#pragma once
// Small helpers of the sliding-tile screen: templates of the "Klotski" module, labels and buttons
// by path, and the window opening motion.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}  // namespace engine

namespace gb::klotski {

inline constexpr std::string_view kModule = "Klotski";

// The template's tree as the last child of `parent`; null, with an error line, when missing.
engine::Node* Spawn(std::string_view name, engine::Node& parent);
// The node at `path`, or an empty one made in its place (logged), so a broken template still
// gives a screen that works.
engine::Node& Required(engine::Node& root, std::string_view path);
// The Label at `path`; null, with an error line, when there is none.
engine::Label* LabelAt(engine::Node& root, std::string_view path);
// Wires the Button at `path`; false (logged) when there is none.
bool OnClick(engine::Node& root, std::string_view path, std::function<void()> fn);
// Shows `text` at `path` in the current language's font.
void SetText(engine::Node& root, std::string_view path, std::string text);
// The window's "Panel" grows from 0.8 with a back-out ease while its "Backdrop" fades in.
void PlayOpenMotion(engine::Node& window);

}  // namespace gb::klotski
