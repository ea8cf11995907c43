/*
 * Looks texts up in a table read from the game's own file on first use, with the shared string
 * table as fallback.
 */
#include "games/star/screen/StarParts.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "ui/localisation/LanguageTable.h"
#include "ui/localisation/StringDefs.h"

namespace gb {
namespace {

// The game's own words (praise, the symbols switch) live beside its resources in 14 languages.
LanguageTable LoadOwnTable() {
  const std::filesystem::path file = engine::ResourceRoot() / "BuildOut/PopStar/Data/texts.json";
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An unopened file leaves the text empty; the row count below is what reports it.
  LanguageTable table = LanguageTable::Parse(text.str());
  if (table.RowCount() == 0) engine::LogError("PopStar: cannot read its texts in " + file.string());
  return table;
}

const LanguageTable& OwnTable() {
  // Loaded once and kept, even when the load failed.
  static const LanguageTable table = LoadOwnTable();
  return table;
}

}  // namespace

std::string StarText(std::string_view key) {
  const LanguageTable& own = OwnTable();
  // The game's own table wins when both hold the key.
  if (own.HasKey(key)) return own.GetString(key, StringDefs::CurrentLanguage());
  return StringDefs::GetString(key);
}

}  // namespace gb
