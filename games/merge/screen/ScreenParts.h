#pragma once
// The box's screen helpers (shell/ScreenParts.h) bound to the "Compound" module.
#include <string_view>

#include "shell/ScreenParts.h"

namespace gb {

inline engine::Node* SpawnCompoundTemplate(std::string_view name, engine::Node& parent) {
  return parts::Spawn("Compound", name, parent);
}
using parts::ButtonAt;
using parts::LabelAt;
using parts::OnClick;
using parts::PlayOpenMotion;
using parts::SetText;

}  // namespace gb
