#pragma once
// Where a line of a label may end. Words are never cut: a line breaks after spaces, or between two
// characters of the scripts written without spaces (Chinese, Japanese, Thai) where their own rules
// allow it, never before closing punctuation, small kana or a prolonged-sound mark. Korean is
// written with spaces between words and breaks only there. Thai words are found with a dictionary.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One flag per position 0..text.size(): true at i when a line may end before text[i] (0 and
// text.size() are never break points; breaks at hard line feeds are the caller's business).
std::vector<bool> LineBreakPoints(std::u32string_view text, std::string_view language);

// Characters of the scripts written without spaces between words.
bool IsCloseSetScript(char32_t cp);

}  // namespace engine
