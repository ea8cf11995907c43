#pragma once
// The two data files read at run time: the language table and the tutorial layouts. The parsed
// tables are process-wide; loading a file replaces the table it holds. Until a load, both tables
// are empty (every key reads as missing, every tutorial step as an empty record).
#include <filesystem>
#include <string>
#include <string_view>

#include "core/SharedTypes.h"
#include "ui/localisation/GuideConfigInfo.h"

namespace gb {

class JsonManager {
 public:
  // Where the files lie below the resource store.
  static constexpr std::string_view kLanguagePath = "BuildOut/Common/Data/language";
  static constexpr std::string_view kGuidePath = "BuildOut/Common/Data/GameGuide";

  // Each returns false, after an error line, when the text or file gave no table (the table is
  // then empty, never the previous one, so a bad file is noticed at once).
  static bool LoadLanguageTable(std::string_view jsonText);
  static bool LoadGuideTable(std::string_view jsonText);
  static bool LoadLanguageFile(const std::filesystem::path& file);
  static bool LoadGuideFile(const std::filesystem::path& file);
  // Both files of a "BuildOut/Common/Data" folder ("language.json", "GameGuide.json").
  // True once a language table with at least one row has been loaded.
  static bool IsLoaded();
  // Loads the box's data folder unless a language table is in already (the home loads it at
  // start; a screen opened on its own, in tests or by --scene, loads it itself).
  static void EnsureLoaded();
  static bool LoadDataFolder(const std::filesystem::path& folder);

  // The text of `key` in the language `country` ("EN", "JP", ...); see LanguageTable::GetString.
  static std::string GetString(std::string_view key, std::string_view country);

  // Step `guideStep` of the tutorial of `gameType`; an empty record when the file has none.
  static GuideConfigInfo GetGuideInfo(GameType gameType, int guideStep);
};

}  // namespace gb
