#pragma once
// Texts the player reads: looked up by key, written with the current language so the label picks
// the right font.
#include <string>
#include <string_view>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace gb::block {

// The text of a StringKey in the current language.
std::string Text(std::string_view key);
// Shows `text` in the label (nothing when there is none), in the current language's font.
void SetText(engine::Label* label, std::string text);
// The same for the first label on `node` or below it.
void SetText(engine::Node* node, std::string text);

}  // namespace gb::block
