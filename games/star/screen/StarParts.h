#pragma once
// The box's screen helpers (shell/ScreenParts.h) bound to the "PopStar" module, and the star
// game's localised texts.
#include <functional>
#include <string>
#include <string_view>

#include "shell/ScreenParts.h"

namespace gb {

inline engine::Node* SpawnStarTemplate(std::string_view name, engine::Node& parent) {
  return parts::Spawn("PopStar", name, parent);
}
inline void PlayStarOpenMotion(engine::Node& window) {
  parts::PlayOpenMotion(window);
}
inline engine::Label* StarLabelAt(engine::Node& root, std::string_view path) {
  return parts::LabelAt(root, path);
}
inline bool OnStarClick(engine::Node& root, std::string_view path, std::function<void()> fn) {
  return parts::OnClick(root, path, std::move(fn));
}
using parts::SetLocalText;
// A text of the box's table (StringKey name) or, failing that, of the game's own table.
std::string StarText(std::string_view key);

}  // namespace gb
