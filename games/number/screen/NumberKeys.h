#pragma once
// Desktop keys of the number game: Left/Right or A/D move the waiting block one column,
// Space, Enter or Up shoots it.
#include <string_view>

namespace gb {

enum class NumberKey { None, AimLeft, AimRight, Shoot };

NumberKey NumberKeyFor(std::string_view keyName);

}  // namespace gb
