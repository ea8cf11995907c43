/*
 * Looks up a text by its key for the "Number" module.
 */
#include "games/number/screen/NumberTexts.h"

#include "ui/localisation/ModuleTexts.h"

namespace gb {

std::string NumberText(std::string_view key) {
  return ModuleText("Number", key);
}

}  // namespace gb
