#pragma once
// The one lookup every screen uses: StringDefs::GetString(StringKey::Start) gives the text in the
// player's current language.
#include <functional>
#include <string>
#include <string_view>

namespace gb {

class StringDefs {
 public:
  // The text of `key` in the language the language source names.
  static std::string GetString(std::string_view key);
  // "Level" followed by ":" and the level, as every game writes it ("Level:3"); the table's text
  // may end in a space meant for a number, which is dropped.
  static std::string LevelText(int level);

  // Where the current language code comes from (the key store's "CurLanguage" once it is wired
  // in). Asked on every lookup, so a change shows on the next one. An empty function restores the
  // default, which answers "EN".
  static void SetLanguageSource(std::function<std::string()> source);
  static std::string CurrentLanguage();
};

}  // namespace gb
