#pragma once
// The jump game's own texts (assets/BuildOut/Jump/Data/texts.json, all 14 languages), for what the
// box's table has no key for: the count's caption, the hint, the new-best badge, the home button.
#include <string>
#include <string_view>

namespace gb::JumpTexts {

inline constexpr std::string_view Boxes = "JumpBoxes";
inline constexpr std::string_view Hint = "JumpHint";
inline constexpr std::string_view NewBest = "JumpNewBest";
inline constexpr std::string_view Home = "JumpHome";

// The text of `key` in the player's current language.
std::string Get(std::string_view key);

}  // namespace gb::JumpTexts
