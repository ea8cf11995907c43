#pragma once
// A game's own texts: a table in the box's row format (all 14 languages) kept beside the game's
// resources, "BuildOut/<module>/Data/<file>", for what the box's language table has no key for.
// Each table is read once per run; one that cannot be read is logged once and reads as empty.
#include <string>
#include <string_view>

#include "ui/localisation/LanguageTable.h"

namespace gb {

const LanguageTable& ModuleTable(std::string_view module, std::string_view file = "texts.json");

// `key` in the player's language from the game's own table, else from the box's.
std::string ModuleText(std::string_view module, std::string_view key);

}  // namespace gb
