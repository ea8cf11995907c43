/*
 * Thin inline forwards to the shared parts helpers. The template spawn adds the module name
 * "Number"; the others hand their arguments on unchanged, so what happens on a missing node is
 * decided in parts.
 */
#pragma once
// The box's screen helpers (shell/ScreenParts.h) bound to the "Number" module.
#include <string>
#include <string_view>

#include "shell/ScreenParts.h"

namespace gb {

inline engine::Node* SpawnNumberTemplate(std::string_view name, engine::Node& parent) {
  return parts::Spawn("Number", name, parent);
}
inline engine::Label* NumberLabel(engine::Node& root, std::string_view path) {
  return parts::LabelAt(root, path);
}
inline bool OnNumberClick(engine::Node& root, std::string_view path, std::function<void()> fn) {
  // Moved on, since passing the by-value handler plainly would copy it.
  return parts::OnClick(root, path, std::move(fn));
}
inline void SetNumberText(engine::Node& root, std::string_view path, const std::string& text) {
  parts::SetText(root, path, text);
}
inline void PlayNumberOpenMotion(engine::Node& window) {
  parts::PlayOpenMotion(window);
}

}  // namespace gb
