/*
 * Looks up texts in the language named by a replaceable source function, which is asked again on
 * each lookup.
 */
#include "ui/localisation/StringDefs.h"

#include "ui/localisation/JsonManager.h"
#include "ui/localisation/Languagetype.h"

namespace gb {
namespace {

// Built on the first call, so a source can be set even during another file's static
// initialisation.
std::function<std::string()>& LanguageSource() {
  static std::function<std::string()> source;
  return source;
}

}  // namespace

std::string StringDefs::GetString(std::string_view key) {
  return JsonManager::GetString(key, CurrentLanguage());
}

std::string StringDefs::LevelText(int level) {
  // With the English text "Level " and level 3, the trailing space goes and the result is
  // "Level:3".
  std::string text = GetString("Level");
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text + ":" + std::to_string(level);
}

void StringDefs::SetLanguageSource(std::function<std::string()> source) {
  LanguageSource() = std::move(source);
}

std::string StringDefs::CurrentLanguage() {
  const auto& source = LanguageSource();
  return source ? source() : std::string(kFallbackLanguage);
}

}  // namespace gb
