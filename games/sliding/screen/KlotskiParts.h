#pragma once
// The box's screen helpers (shell/ScreenParts.h) bound to the "Klotski" module.
#include <string_view>

#include "shell/ScreenParts.h"

namespace gb::klotski {

inline constexpr std::string_view kModule = "Klotski";

inline engine::Node* Spawn(std::string_view name, engine::Node& parent) {
  return parts::Spawn(kModule, name, parent);
}
using parts::LabelAt;
using parts::OnClick;
using parts::PlayOpenMotion;
using parts::Required;
using parts::SetText;

}  // namespace gb::klotski
