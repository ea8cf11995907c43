/*
 * Looks up a text of the jump game's own table in the current language.
 */
#include "games/jump/screen/JumpTexts.h"

#include "ui/localisation/ModuleTexts.h"
#include "ui/localisation/StringDefs.h"

namespace gb::JumpTexts {

std::string Get(std::string_view key) {
  return ModuleTable("Jump").GetString(key, StringDefs::CurrentLanguage());
}

}  // namespace gb::JumpTexts
