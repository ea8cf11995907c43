#pragma once
// The first language of a new installation, chosen from the device's locale.
#include <string_view>

namespace gb {

// Maps a locale string to a language code. Accepted forms: POSIX ("fr_FR.UTF-8", "sr_RS@latin"),
// BCP 47 ("zh-Hant-TW", "pt-BR") and a bare language ("ja"), case-insensitively.
// Chinese needs a script or a region to tell its two written forms apart:
//   zh-Hans, zh_CN, zh_SG, zh_MY          -> "CN"
//   zh-Hant, zh_TW, zh_HK, zh_MO          -> "TW"  (a script wins over a region: zh-Hant-CN ->
//   "TW") zh alone or with any other region     -> "EN"
// Every language without its own texts (Portuguese, Polish, "C", "POSIX", empty ...) gives "EN".
std::string_view FirstLanguageFromDevice(std::string_view deviceLocale);

}  // namespace gb
