#pragma once
// The supported languages. The order is the order of the language buttons, and each code
// (kLanguageCodes, shared with the rest of the box) is both a button's name and a column of the
// language table.
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "core/SharedTypes.h"

namespace gb {

enum class Languagetype { CN, EN, JP, KO, FR, DE, RU, EL, VI, ES, IT, TR, TW, TH };

inline constexpr std::size_t kLanguageCount = std::size(kLanguageCodes);
static_assert(kLanguageCount == static_cast<std::size_t>(Languagetype::TH) + 1);

// The language shown when the stored one has no text.
inline constexpr std::string_view kFallbackLanguage = "EN";

constexpr std::string_view LanguageCode(Languagetype type) {
  return kLanguageCodes[static_cast<std::size_t>(type)];
}

// Codes are matched exactly (two capital letters, as stored under "CurLanguage").
constexpr std::optional<Languagetype> LanguagetypeFromCode(std::string_view code) {
  for (std::size_t i = 0; i < kLanguageCount; ++i)
    if (kLanguageCodes[i] == code) return static_cast<Languagetype>(i);
  return std::nullopt;
}

}  // namespace gb
