/*
 * Looks up keys under the fixed module name "Klotski".
 */
#include "games/sliding/screen/KlotskiText.h"

#include "ui/localisation/ModuleTexts.h"

namespace gb::klotski {

std::string Text(std::string_view key) {
  return ModuleText("Klotski", key);
}

}  // namespace gb::klotski
