/*
 * Serves texts from the game's own table and falls back to the shared strings for keys the table
 * lacks.
 */
#include "games/number/screen/NumberTexts.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "ui/localisation/LanguageTable.h"
#include "ui/localisation/StringDefs.h"

namespace gb {
namespace {

LanguageTable LoadTable() {
  const std::filesystem::path file = engine::ResourceRoot() / "BuildOut/Number/Data/texts.json";
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  LanguageTable table = LanguageTable::Parse(text.str());
  // An unreadable file is parsed as empty text; the error is logged and lookups use the fallback.
  if (table.RowCount() == 0)
    engine::LogError("Number: cannot read the game's texts in " + file.string());
  return table;
}

}  // namespace

std::string NumberText(std::string_view key) {
  // Loaded on the first call and kept; the language is chosen per lookup, so switching needs no
  // reload.
  static const LanguageTable table = LoadTable();
  if (table.HasKey(key)) return table.GetString(key, StringDefs::CurrentLanguage());
  return StringDefs::GetString(key);
}

}  // namespace gb
