#pragma once
// The parsed language data file: rows of texts by key, one text per language code.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace gb {

class LanguageTable {
 public:
  // Reads the JSON text of the language file. A text that is not an array of rows gives an empty
  // table; rows without a "StringKey" are skipped. Every problem is logged as an error line.
  static LanguageTable Parse(std::string_view jsonText);

  // The text of `key` in `country`; a row lacking that language falls back to "EN". A key with no
  // row gives "翻译错误:" + key + " :" + country, shown in place of the text so the gap is visible.
  std::string GetString(std::string_view key, std::string_view country) const;

  bool HasKey(std::string_view key) const { return rows_.find(key) != rows_.end(); }
  std::size_t RowCount() const { return rows_.size(); }

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;  // language code -> text
  bool AddRow(std::string key, Texts texts);

  std::map<std::string, Texts, std::less<>> rows_;  // first row of each key only
};

}  // namespace gb
