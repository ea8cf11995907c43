/*
 * Turns the language JSON into rows of texts and answers lookups from them. Parse checks the
 * document, then each row, and passes usable rows to AddRow, which keeps the first of each key.
 * Faults inside the array cost a row or a text, not the whole table. GetString later tries the
 * asked language, the fallback language, then a visible error text.
 */
#include "ui/localisation/LanguageTable.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "ui/localisation/Languagetype.h"

namespace gb {
namespace {

constexpr std::string_view kTag = "【JsonManager】";

void LogProblem(std::string_view what) {
  engine::LogError(std::string(kTag) + "language table: " + std::string(what));
}

std::string MissingTextFor(std::string_view key, std::string_view country) {
  return "翻译错误:" + std::string(key) + " :" + std::string(country);
}

// Lists the supported codes a row has no text for, so one line names everything to fix.
std::string MissingLanguages(const std::map<std::string, std::string, std::less<>>& texts) {
  // Codes come out in kLanguageCodes order, separated by spaces: a row lacking only KO and TH
  // gives "KO TH".
  std::string missing;
  for (std::string_view code : kLanguageCodes) {
    if (texts.find(code) != texts.end()) continue;
    if (!missing.empty()) missing += ' ';
    missing += code;
  }
  return missing;
}

}  // namespace

LanguageTable LanguageTable::Parse(std::string_view jsonText) {
  LanguageTable table;
  // With exceptions off, malformed text yields a discarded value, which has to be tested before
  // the document is used.
  const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    LogProblem("not valid JSON, no texts loaded");
    return table;
  }
  if (!doc.is_array()) {
    LogProblem("expected an array of rows, no texts loaded");
    return table;
  }
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const nlohmann::json& row = doc[i];
    // The iterator is dereferenced only after the checks below have shown that the row is an
    // object and the member exists.
    const auto key = row.is_object() ? row.find("StringKey") : row.end();
    if (!row.is_object() || key == row.end() || !key->is_string()) {
      LogProblem("row " + std::to_string(i) + " has no \"StringKey\" text, skipped");
      continue;
    }
    Texts texts;
    // A value that is not a string is left out, so AddRow reports that language as missing.
    for (const auto& [member, value] : row.items())
      if (member != "StringKey" && value.is_string()) texts[member] = value.get<std::string>();
    table.AddRow(key->get<std::string>(), std::move(texts));
  }
  if (table.rows_.empty()) LogProblem("no usable rows, no texts loaded");
  return table;
}

// Returns false for a duplicate key and leaves the stored row untouched. A row with missing
// languages is logged but still stored, since lookups can fall back.
bool LanguageTable::AddRow(std::string key, Texts texts) {
  if (rows_.count(key) != 0) {
    LogProblem("\"" + key + "\" appears again, the first row is used");
    return false;
  }
  if (std::string missing = MissingLanguages(texts); !missing.empty())
    LogProblem("\"" + key + "\" has no text for " + missing);
  rows_.emplace(std::move(key), std::move(texts));
  return true;
}

// With texts for EN and JP, asking for TH gives the EN text. A text that is present but empty
// counts as found and does not fall back.
std::string LanguageTable::GetString(std::string_view key, std::string_view country) const {
  const auto row = rows_.find(key);
  if (row == rows_.end()) return MissingTextFor(key, country);
  const Texts& texts = row->second;
  if (auto text = texts.find(country); text != texts.end()) return text->second;
  if (auto text = texts.find(kFallbackLanguage); text != texts.end()) return text->second;
  return MissingTextFor(key, country);
}

}  // namespace gb
