#pragma once
// Desktop keys of the sliding-tile game: arrows and W/A/S/D slide the tile beside the hole,
// Enter and Space press the start button (and restart on the success panel), the digits 3 to 8
// choose a size on the size panel.
#include <optional>
#include <string_view>

#include "core/SharedTypes.h"

namespace gb::klotski {

std::optional<MoveDirection> MoveForKey(std::string_view keyName);
bool IsStartKey(std::string_view keyName);
// The board size a digit key names on the size panel, 3 to 8.
std::optional<int> SizeForKey(std::string_view keyName);

}  // namespace gb::klotski
