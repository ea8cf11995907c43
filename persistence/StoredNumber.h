#pragma once
// The one rule by which the box reads a number kept as text in its key store.
#include <string_view>

namespace gb {

// "" reads as 0 silently (an absent key); surrounding blanks and a leading "+" are accepted;
// values beyond the 32-bit range are clamped; anything else reads as 0. Both of the last two are
// logged with the key's name.
int StoredInt(std::string_view key, std::string_view text);

}  // namespace gb
