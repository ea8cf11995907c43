/*
 * Converts between enumerators, their protocol names and raw numbers. Names come from tables
 * indexed by the enumerator's value, while numbers are range-checked before the cast, so an
 * unknown one gives nullopt instead of an unnamed enumerator.
 */
#include "platform/bridge/BridgeTypes.h"

#include <array>

namespace gb {

namespace {

// The position is the enumerator's value, so the order must follow AdType; an entry inserted in
// the middle would rename all those after it.
constexpr std::array<std::string_view, 10> kAdTypeNames = {
    "None",   "Hammer",           "Fresh", "Cube",  "Candies",
    "Revive", "MultipleGoldCoin", "Bomb",  "Magic", "Revocation"};

// This table has no "None" entry, so that name comes back only for a value outside it.
constexpr std::array<std::string_view, 5> kAdGameTypeNames = {"NumberGame", "Tetris", "PopStar",
                                                              "Compound", "Klotski"};

// Kept in step with BuryPointAction: FishUIOpen is 12 and stands at index 12.
constexpr std::array<std::string_view, 18> kBuryPointActionNames = {"UIOpen",
                                                                    "Click",
                                                                    "RewardVideo",
                                                                    "PropUpdateTotalUse",
                                                                    "PropUpdateRewardUse",
                                                                    "PropUpdateGoldUse",
                                                                    "PropHammerTotalUse",
                                                                    "PropHammerRewardUse",
                                                                    "PropHammerGoldUse",
                                                                    "PropAddTotalUse",
                                                                    "PropAddRewardUse",
                                                                    "PropAddGoldUse",
                                                                    "FishUIOpen",
                                                                    "FishClick",
                                                                    "SlideyUIOpen",
                                                                    "SlideyClick",
                                                                    "TetrisUIOpen",
                                                                    "TetrisClick"};

// The array length is a template parameter, so the bound follows each table. An index outside it
// reads as "None", which for AdTypeName is the same text as index 0.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return "None";
  return names[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view AdTypeName(AdType t) {
  return NameAt(kAdTypeNames, static_cast<int>(t));
}

std::string_view AdGameTypeName(AdGameType t) {
  return NameAt(kAdGameTypeNames, static_cast<int>(t));
}

std::string_view BuryPointActionName(BuryPointAction a) {
  return NameAt(kBuryPointActionNames, static_cast<int>(a));
}

// Both ends are inclusive and named by enumerator, so a new first or last member means changing
// the test.
std::optional<AdsType> AdsTypeFromNumber(int n) {
  if (n < static_cast<int>(AdsType::PropHomeUpdate) || n > static_cast<int>(AdsType::PopBanner)) {
    return std::nullopt;
  }
  return static_cast<AdsType>(n);
}

// The values run from 0 to 6 without gaps, so the two comparisons are enough: 6 gives NoBuy, 7 and
// -1 give nullopt.
std::optional<Code> CodeFromNumber(int n) {
  if (n < static_cast<int>(Code::Show) || n > static_cast<int>(Code::NoBuy)) return std::nullopt;
  return static_cast<Code>(n);
}

std::optional<CallbackType> CallbackTypeFromNumber(int n) {
  if (n < static_cast<int>(CallbackType::Ads) || n > static_cast<int>(CallbackType::Login)) {
    return std::nullopt;
  }
  return static_cast<CallbackType>(n);
}

// Searches by asking GameTypeName for each value from None to Jump, so no second table has to be
// kept in step. The match is exact, including case.
std::optional<GameType> GameTypeFromName(std::string_view name) {
  for (int i = static_cast<int>(GameType::None); i <= static_cast<int>(GameType::Jump); ++i) {
    auto t = static_cast<GameType>(i);
    if (GameTypeName(t) == name) return t;
  }
  return std::nullopt;
}

}  // namespace gb
