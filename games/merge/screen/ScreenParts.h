#pragma once
// Small helpers the sliding merge screen's pieces share: building a template of the "Compound"
// module under a node, the window opening motion, and reaching labels and buttons by path.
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
engine::Node* SpawnCompoundTemplate(std::string_view name, engine::Node& parent);
// Its "Panel" grows from 0.8 with a back-out ease while its "Backdrop" fades in.
void PlayOpenMotion(engine::Node& window);

// The Label of the node at `path` below `root`; null, with an error line, when there is none.
engine::Label* LabelAt(engine::Node& root, std::string_view path);
engine::Button* ButtonAt(engine::Node& root, std::string_view path);
// Wires the button at `path`; false (with an error line) when there is none.
bool OnClick(engine::Node& root, std::string_view path, std::function<void()> fn);
void SetText(engine::Node& root, std::string_view path, std::string text);

}  // namespace gb
