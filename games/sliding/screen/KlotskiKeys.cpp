#include "games/sliding/screen/KlotskiKeys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace gb::klotski {
namespace {

std::string Upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

}  // namespace

std::optional<MoveDirection> MoveForKey(std::string_view keyName) {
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

bool IsStartKey(std::string_view keyName) {
  const std::string key = Upper(keyName);
  return key == "RETURN" || key == "ENTER" || key == "SPACE" || key == "KEYPAD ENTER";
}

std::optional<int> SizeForKey(std::string_view keyName) {
  std::string_view key = keyName;
  if (key.rfind("Keypad ", 0) == 0) key.remove_prefix(7);
  if (key.size() != 1 || key[0] < '3' || key[0] > '8') return std::nullopt;
  return key[0] - '0';
}

}  // namespace gb::klotski
