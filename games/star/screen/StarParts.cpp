#include "games/star/screen/StarParts.h"

#include "ui/localisation/ModuleTexts.h"

namespace gb {

// The game's own words (praise, the symbols switch) live beside its resources in 14 languages.
std::string StarText(std::string_view key) {
  return ModuleText("PopStar", key);
}

}  // namespace gb
