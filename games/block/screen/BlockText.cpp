/*
 * Looks up texts by key and writes them into labels, setting the current language before the text.
 */
#include "games/block/screen/BlockText.h"

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "ui/localisation/StringDefs.h"

namespace gb::block {
namespace {

// Searches depth first: the node's own label wins, then the whole subtree of the first child is
// tried before the second child.
engine::Label* FirstLabel(engine::Node& node) {
  if (auto* label = node.Get<engine::Label>()) return label;
  for (const auto& child : node.Children()) {
    if (auto* label = FirstLabel(*child)) return label;
  }
  return nullptr;
}

}  // namespace

std::string Text(std::string_view key) {
  return StringDefs::GetString(key);
}

void SetText(engine::Label* label, std::string text) {
  if (label == nullptr) return;
  label->SetLanguage(StringDefs::CurrentLanguage());
  label->SetText(std::move(text));
}

void SetText(engine::Node* node, std::string text) {
  if (node == nullptr) return;
  SetText(FirstLabel(*node), std::move(text));
}

}  // namespace gb::block
