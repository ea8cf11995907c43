/*
 * Loads the jump game's text table on the first Get and looks up each key in the language current
 * at that call, so a language change needs no reload.
 */
#include "games/jump/screen/JumpTexts.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "ui/localisation/LanguageTable.h"
#include "ui/localisation/StringDefs.h"

namespace gb::JumpTexts {
namespace {

LanguageTable LoadTable() {
  const std::filesystem::path file = engine::ResourceRoot() / "BuildOut/Jump/Data/texts.json";
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  LanguageTable table = LanguageTable::Parse(text.str());
  if (table.RowCount() == 0) engine::LogError("Jump: cannot read the texts in " + file.string());
  return table;
}

}  // namespace

std::string Get(std::string_view key) {
  // A failed load is kept as well: the file is not read again.
  static const LanguageTable table = LoadTable();
  return table.GetString(key, StringDefs::CurrentLanguage());
}

}  // namespace gb::JumpTexts
