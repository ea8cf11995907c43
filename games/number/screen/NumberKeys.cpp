/*
 * Finds a key's action by comparing its name, letter case ignored, with a fixed table in which
 * several names share one action; a name outside the table gives None.
 */
#include "games/number/screen/NumberKeys.h"

#include <array>
#include <cctype>
#include <utility>

namespace gb {

NumberKey NumberKeyFor(std::string_view keyName) {
  static constexpr std::array<std::pair<std::string_view, NumberKey>, 10> kKeys = {{
      {"Left", NumberKey::AimLeft},
      {"A", NumberKey::AimLeft},
      {"Right", NumberKey::AimRight},
      {"D", NumberKey::AimRight},
      {"Space", NumberKey::Shoot},
      {"Return", NumberKey::Shoot},
      {"Keypad Enter", NumberKey::Shoot},
      {"Enter", NumberKey::Shoot},
      {"Up", NumberKey::Shoot},
      {"W", NumberKey::Shoot},
  }};
  auto same = [](std::string_view a, std::string_view b) {
    // Equal lengths keep the index valid in both strings.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // The cast is needed because std::tolower is undefined for negative char values.
      if (std::tolower(static_cast<unsigned char>(a[i])) !=
          std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    }
    return true;
  };
  for (const auto& [name, key] : kKeys) {
    if (same(keyName, name)) return key;
  }
  return NumberKey::None;
}

}  // namespace gb
