#include "core/SharedTypes.h"

#include <map>
#include <string>

namespace gb {
namespace {

// Names given by games added later; kept for the whole run (a name is read at exit too).
std::map<int, std::string>& LaterNames() {
  static auto* names = new std::map<int, std::string>();
  return *names;
}

}  // namespace

std::string_view GameTypeName(GameType t) {
  switch (t) {
    case GameType::None:
      return "None";
    case GameType::NumberGame:
      return "NumberGame";
    case GameType::PopStar:
      return "PopStar";
    case GameType::Tetris:
      return "Tetris";
    case GameType::Compound:
      return "Compound";
    case GameType::Klotski:
      return "Klotski";
    case GameType::Jump:
      return "Jump";
  }
  const auto it = LaterNames().find(static_cast<int>(t));
  return it != LaterNames().end() ? std::string_view(it->second) : std::string_view("None");
}

void NameGameType(GameType t, std::string_view name) {
  if (GameTypeName(t) == name) return;
  LaterNames()[static_cast<int>(t)] = std::string(name);
}

}  // namespace gb
