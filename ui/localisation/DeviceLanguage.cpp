/*
 * Splits a locale string into lower-case subtags and picks a text language from the first one.
 * Chinese is decided by the later subtags, other languages by an exact table match, and what
 * matches nothing gets the fallback.
 */
#include "ui/localisation/DeviceLanguage.h"

#include <array>
#include <string>
#include <vector>

#include "ui/localisation/Languagetype.h"

namespace gb {
namespace {

std::string Lower(std::string_view text) {
  // Only ASCII letters change, so the result does not depend on the process locale.
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// "zh_TW.Big5@stroke" -> {"zh", "tw"}: the encoding and modifier say nothing about the language.
std::vector<std::string> Subtags(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  while (!locale.empty()) {
    std::size_t end = locale.find_first_of("_-");
    parts.push_back(Lower(locale.substr(0, end)));
    if (end == std::string_view::npos) break;
    // Drops the separator too; after "zh_" nothing remains and the loop ends without an empty last
    // subtag.
    locale.remove_prefix(end + 1);
  }
  return parts;
}

// Makes two passes, so a script anywhere after the language beats a region, even one that comes
// before it. Index 0 is the language itself and is skipped.
std::string_view ChineseScript(const std::vector<std::string>& subtags) {
  for (std::size_t i = 1; i < subtags.size(); ++i) {
    if (subtags[i] == "hans") return "CN";
    if (subtags[i] == "hant") return "TW";
  }
  for (std::size_t i = 1; i < subtags.size(); ++i) {
    const std::string& s = subtags[i];
    if (s == "cn" || s == "sg" || s == "my") return "CN";
    if (s == "tw" || s == "hk" || s == "mo") return "TW";
  }
  return kFallbackLanguage;
}

struct LanguageMapping {
  std::string_view iso;
  std::string_view code;
};

// The code is not always the upper-cased tag: "ja" gives "JP". The views point at literals, so a
// returned code outlives the call.
constexpr std::array<LanguageMapping, 11> kOwnTexts = {{{"fr", "FR"},
                                                        {"de", "DE"},
                                                        {"el", "EL"},
                                                        {"it", "IT"},
                                                        {"ja", "JP"},
                                                        {"ko", "KO"},
                                                        {"ru", "RU"},
                                                        {"es", "ES"},
                                                        {"th", "TH"},
                                                        {"tr", "TR"},
                                                        {"vi", "VI"}}};

}  // namespace

std::string_view FirstLanguageFromDevice(std::string_view deviceLocale) {
  const std::vector<std::string> subtags = Subtags(deviceLocale);
  // An empty locale, or one that starts with its encoding such as ".UTF-8", leaves no subtags, and
  // front() needs at least one.
  if (subtags.empty()) return kFallbackLanguage;
  const std::string& language = subtags.front();
  if (language == "zh") return ChineseScript(subtags);
  for (const auto& m : kOwnTexts)
    if (language == m.iso) return m.code;
  return kFallbackLanguage;
}

}  // namespace gb
