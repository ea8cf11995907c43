/*
 * Maps a digit key to a board size, with or without the "Keypad " prefix: "Keypad 5" gives 5, "9"
 * gives nothing.
 */
#include "games/sliding/screen/KlotskiKeys.h"

namespace gb::klotski {

std::optional<int> SizeForKey(std::string_view keyName) {
  std::string_view key = keyName;
  if (key.rfind("Keypad ", 0) == 0) key.remove_prefix(7);
  if (key.size() != 1 || key[0] < '3' || key[0] > '8') return std::nullopt;
  return key[0] - '0';
}

}  // namespace gb::klotski
