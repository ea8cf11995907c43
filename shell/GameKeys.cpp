/*
 * Translates key names into moves and commands by upper-casing the name and comparing it whole
 * with fixed spellings.
 */
#include "shell/GameKeys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace gb {
namespace {

// The unsigned char parameter matters: std::toupper is undefined for negative values, which a
// plain char above 127 can be.
std::string Upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

}  // namespace

// Table names must be written in upper case, because only the incoming name is converted: "a"
// becomes "A" and gives Left. An unknown or empty name gives nullopt.
std::optional<MoveDirection> DirectionForKey(std::string_view keyName) {
  static constexpr std::array<std::pair<std::string_view, MoveDirection>, 8> kKeys = {{
      {"LEFT", MoveDirection::Left},
      {"A", MoveDirection::Left},
      {"RIGHT", MoveDirection::Right},
      {"D", MoveDirection::Right},
      {"UP", MoveDirection::Up},
      {"W", MoveDirection::Up},
      {"DOWN", MoveDirection::Down},
      {"S", MoveDirection::Down},
  }};
  const std::string key = Upper(keyName);
  for (const auto& [name, md] : kKeys) {
    if (key == name) return md;
  }
  return std::nullopt;
}

bool IsConfirmKey(std::string_view keyName) {
  const std::string key = Upper(keyName);
  return key == "RETURN" || key == "ENTER" || key == "SPACE" || key == "KEYPAD ENTER" ||
         key == "KP ENTER";
}

// The modifier is part of the name, so "ctrl+z" matches but "Z" or "Ctrl+Shift+Z" does not.
bool IsUndoKey(std::string_view keyName) {
  return Upper(keyName) == "CTRL+Z";
}

}  // namespace gb
