#pragma once
// The number game's texts: its own 14-language table (BuildOut/Number/Data/texts.json) for the
// texts the box's table lacks, then the box's table, in the current language.
#include <string>
#include <string_view>

namespace gb {

std::string NumberText(std::string_view key);

}  // namespace gb
