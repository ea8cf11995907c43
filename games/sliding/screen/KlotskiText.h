#pragma once
// The sliding-tile game's own texts ("BuildOut/Klotski/Data/texts.json", the box's row format)
// beside the box's table: a key of either reads in the current language.
#include <string>
#include <string_view>

namespace gb::klotski {

// The text of `key` from the game's table, else from the box's.
std::string Text(std::string_view key);

}  // namespace gb::klotski
