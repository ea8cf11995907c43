#include "engine/text/LineBreak.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

bool IsSpace(char32_t cp) {
  return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

bool IsHangul(char32_t cp) {
  return (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) ||
         (cp >= 0x3130 && cp <= 0x318F);
}

// ICU's locale for the line rules: the strict CJK rules keep small kana and "ー" with the word
// before them.
icu::Locale LocaleFor(std::string_view language) {
  if (language == "JP") return icu::Locale("ja@lb=strict");
  if (language == "CN") return icu::Locale("zh_Hans@lb=strict");
  if (language == "TW") return icu::Locale("zh_Hant@lb=strict");
  if (language == "TH") return icu::Locale("th");
  if (language == "KO") return icu::Locale("ko");
  return icu::Locale("en");
}

// ICU's break positions (after its rules and, for Thai, its dictionary) as UTF-32 indices.
std::vector<bool> IcuBreaks(std::u32string_view text, std::string_view language) {
  std::vector<bool> out(text.size() + 1, false);
  const icu::UnicodeString u = icu::UnicodeString::fromUTF32(
      reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> it(
      icu::BreakIterator::createLineInstance(LocaleFor(language), status));
  if (U_FAILURE(status) || !it) return out;
  it->setText(u);
  // UTF-16 index -> UTF-32 index.
  std::vector<int32_t> to32(static_cast<std::size_t>(u.length()) + 1, 0);
  int32_t i16 = 0;
  for (std::size_t i32 = 0; i32 < text.size(); ++i32) {
    to32[static_cast<std::size_t>(i16)] = static_cast<int32_t>(i32);
    i16 += text[i32] > 0xFFFF ? 2 : 1;
  }
  to32[static_cast<std::size_t>(u.length())] = static_cast<int32_t>(text.size());
  for (int32_t b = it->first(); b != icu::BreakIterator::DONE; b = it->next()) {
    if (b > 0 && b < u.length())
      out[static_cast<std::size_t>(to32[static_cast<std::size_t>(b)])] = true;
  }
  return out;
}

}  // namespace

bool IsCloseSetScript(char32_t cp) {
  return (cp >= 0x0E00 && cp <= 0x0E7F) ||  // Thai
         (cp >= 0x2E80 && cp <= 0x2FFF) ||  // CJK radicals
         (cp >= 0x3001 && cp <= 0x30FF) ||  // CJK punctuation, kana
         (cp >= 0x3400 && cp <= 0x9FFF) ||  // ideographs
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF01 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x3FFFF);
}

std::vector<bool> LineBreakPoints(std::u32string_view text, std::string_view language) {
  std::vector<bool> icu = IcuBreaks(text, language);
  std::vector<bool> out(text.size() + 1, false);
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char32_t before = text[i - 1], after = text[i];
    if (IsSpace(after)) continue;  // a line ends after its spaces, never before them
    if (IsSpace(before)) {
      out[i] = true;
      continue;
    }
    // Between two characters of a close-set script, where that script's rules allow it. Hangul
    // is not close-set: Korean words are kept whole.
    if (!icu[i]) continue;
    if (IsHangul(before) || IsHangul(after)) continue;
    out[i] = IsCloseSetScript(before) && IsCloseSetScript(after);
  }
  return out;
}

}  // namespace engine
