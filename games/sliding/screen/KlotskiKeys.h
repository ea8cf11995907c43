#pragma once
// Desktop keys of the sliding-tile game: arrows and W/A/S/D slide the tile beside the hole,
// Enter and Space press the start button (and restart on the success panel), the digits 3 to 8
// choose a size on the size panel.
#include <optional>
#include <string_view>

#include "core/SharedTypes.h"
#include "shell/GameKeys.h"

namespace gb::klotski {

// Arrows and W/A/S/D, Return/Enter/Space: the box's keys (shell/GameKeys.h).
inline std::optional<MoveDirection> MoveForKey(std::string_view keyName) {
  return DirectionForKey(keyName);
}
inline bool IsStartKey(std::string_view keyName) {
  return IsConfirmKey(keyName);
}
// The board size a digit key names on the size panel, 3 to 8.
std::optional<int> SizeForKey(std::string_view keyName);

}  // namespace gb::klotski
