/*
 * Holds two parsed tables in function-local statics and routes each load and lookup to them. A
 * file load reads the whole file and passes its text to the matching text load, which replaces the
 * table and reports success by whether it has entries. Lookups read whatever the last load left,
 * so they need a load first to find anything.
 */
#include "ui/localisation/JsonManager.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "ui/localisation/GuideTable.h"
#include "ui/localisation/LanguageTable.h"

namespace gb {
namespace {

// Built on first use and shared by all later calls, so it exists whichever member is called first.
LanguageTable& Languages() {
  static LanguageTable table;
  return table;
}

GuideTable& Guides() {
  static GuideTable table;
  return table;
}

// An empty file is not a read failure: it gives an empty string, which the parser then rejects.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::LogError("【JsonManager】cannot read " + file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

bool JsonManager::IsLoaded() {
  return Languages().RowCount() > 0;
}

// The language table alone decides this. While it is empty each call loads both files again; once
// it has rows, an empty guide table is not retried.
void JsonManager::EnsureLoaded() {
  if (IsLoaded()) return;
  LoadDataFolder(engine::ResourceRoot() / "BuildOut" / "Common" / "Data");
}

bool JsonManager::LoadLanguageTable(std::string_view jsonText) {
  Languages() = LanguageTable::Parse(jsonText);
  return Languages().RowCount() > 0;
}

bool JsonManager::LoadGuideTable(std::string_view jsonText) {
  Guides() = GuideTable::Parse(jsonText);
  return Guides().GameCount() > 0;
}

bool JsonManager::LoadLanguageFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) {
    // The old table is dropped here because the parse that would have replaced it is not reached.
    Languages() = {};
    return false;
  }
  return LoadLanguageTable(*text);
}

bool JsonManager::LoadGuideFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) {
    Guides() = {};
    return false;
  }
  return LoadGuideTable(*text);
}

bool JsonManager::LoadDataFolder(const std::filesystem::path& folder) {
  // Both results are stored before they are combined, so a failed language file does not stop the
  // guide file from loading.
  const bool languages = LoadLanguageFile(folder / "language.json");
  const bool guides = LoadGuideFile(folder / "GameGuide.json");
  return languages && guides;
}

std::string JsonManager::GetString(std::string_view key, std::string_view country) {
  return Languages().GetString(key, country);
}

GuideConfigInfo JsonManager::GetGuideInfo(GameType gameType, int guideStep) {
  return Guides().Find(GameTypeName(gameType), guideStep);
}

}  // namespace gb
