/*
 * Looks a text key up in the game's own table, read from disk on first use, and falls back to the
 * shared table.
 */
#include "games/sliding/screen/KlotskiText.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "ui/localisation/LanguageTable.h"
#include "ui/localisation/StringDefs.h"

namespace gb::klotski {
namespace {

const LanguageTable& OwnTable() {
  // Loaded once, on the first call. A failed read leaves an empty table for the rest of the run,
  // so later keys go to the shared table.
  static const LanguageTable table = [] {
    const auto file = engine::ResourceRoot() / "BuildOut/Klotski/Data/texts.json";
    std::ifstream in(file);
    if (!in) {
      engine::LogError("Klotski: cannot read the game's texts in " + file.string());
      return LanguageTable{};
    }
    std::stringstream text;
    text << in.rdbuf();
    return LanguageTable::Parse(text.str());
  }();
  return table;
}

}  // namespace

std::string Text(std::string_view key) {
  const LanguageTable& own = OwnTable();
  if (own.HasKey(key)) return own.GetString(key, StringDefs::CurrentLanguage());
  return StringDefs::GetString(key);
}

}  // namespace gb::klotski
