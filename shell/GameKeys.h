#pragma once
// The desktop keys every game reads the same way: the arrows and W/A/S/D name a direction, and
// Return, Enter or Space confirm (press the button or act on what the cursor points at). Key
// names are compared without regard to case.
#include <optional>
#include <string_view>

#include "core/SharedTypes.h"

namespace gb {

std::optional<MoveDirection> DirectionForKey(std::string_view keyName);
bool IsConfirmKey(std::string_view keyName);
bool IsUndoKey(std::string_view keyName);  // Ctrl+Z

}  // namespace gb
