/*
 * Reads a game's text table from disk on first request, keeps it in a process-wide map, and
 * answers a key from it before turning to the box's table.
 */
#include "ui/localisation/ModuleTexts.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "ui/localisation/StringDefs.h"

namespace gb {
namespace {

LanguageTable Load(std::string_view module, std::string_view file) {
  const std::filesystem::path path =
      engine::ResourceRoot() / "BuildOut" / std::string(module) / "Data" / std::string(file);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  // A file that did not open leaves the text empty, so a missing file and a malformed one both end
  // in the zero-row check below.
  if (in) text << in.rdbuf();
  LanguageTable table = LanguageTable::Parse(text.str());
  if (table.RowCount() == 0) {
    engine::LogError(std::string(module) + ": cannot read the game's texts in " + path.string());
  }
  return table;
}

}  // namespace

const LanguageTable& ModuleTable(std::string_view module, std::string_view file) {
  static std::map<std::string, LanguageTable, std::less<>> tables;
  const std::string name = std::string(module) + "/" + std::string(file);
  auto it = tables.find(name);
  // An empty table is stored too, so a failed read is not retried. Entries are never erased and
  // map insertion moves no element, so returned references stay valid.
  if (it == tables.end()) it = tables.emplace(name, Load(module, file)).first;
  return it->second;
}

std::string ModuleText(std::string_view module, std::string_view key) {
  const LanguageTable& own = ModuleTable(module);
  // GetString answers a missing key with a visible error text, so without this test the box's
  // table would never be reached.
  if (own.HasKey(key)) return own.GetString(key, StringDefs::CurrentLanguage());
  return StringDefs::GetString(key);
}

}  // namespace gb
