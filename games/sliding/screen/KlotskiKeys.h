#pragma once
// Desktop keys of the sliding-tile game: arrows and W/A/S/D slide the tile beside the hole,
// Enter and Space press the start button.
#include <optional>
#include <string_view>

#include "core/SharedTypes.h"

namespace gb::klotski {

std::optional<MoveDirection> MoveForKey(std::string_view keyName);
bool IsStartKey(std::string_view keyName);

}  // namespace gb::klotski
