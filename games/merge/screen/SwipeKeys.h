#pragma once
// Desktop keys of the sliding merge game: arrows and W/A/S/D swipe, Ctrl+Z asks for an undo.
#include <optional>
#include <string_view>

#include "core/SharedTypes.h"

namespace gb {

std::optional<MoveDirection> SwipeForKey(std::string_view keyName);
bool IsUndoKey(std::string_view keyName);

}  // namespace gb
