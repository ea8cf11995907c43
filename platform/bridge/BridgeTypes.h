#pragma once
// The vocabulary of the host protocol: coded-answer kinds and results, analytics actions, and the
// member names under which the shared enumerations travel to the host.
#include <optional>
#include <string_view>

#include "core/SharedTypes.h"

namespace gb {

// First field of a coded answer.
enum class CallbackType { Ads = 0, Rank = 1, Pay = 2, Login = 3 };

// Result of a host operation, as reported in coded answers.
enum class Code { Show = 0, Fail = 1, Cancel = 2, Reward = 3, Click = 4, PostScore = 5, NoBuy = 6 };

// Analytics actions; formatted into log text only, the host never receives them.
enum class BuryPointAction {
  UIOpen = 0,
  Click = 1,
  RewardVideo = 2,
  PropUpdateTotalUse = 3,
  PropUpdateRewardUse = 4,
  PropUpdateGoldUse = 5,
  PropHammerTotalUse = 6,
  PropHammerRewardUse = 7,
  PropHammerGoldUse = 8,
  PropAddTotalUse = 9,
  PropAddRewardUse = 10,
  PropAddGoldUse = 11,
  FishUIOpen = 12,
  FishClick = 13,
  SlideyUIOpen = 14,
  SlideyClick = 15,
  TetrisUIOpen = 16,
  TetrisClick = 17
};

std::string_view AdTypeName(AdType t);
std::string_view AdGameTypeName(AdGameType t);
std::string_view BuryPointActionName(BuryPointAction a);

// The enumerator with that number, or nullopt: numbers arrive from the host and are not trusted.
std::optional<AdsType> AdsTypeFromNumber(int n);
std::optional<Code> CodeFromNumber(int n);
std::optional<CallbackType> CallbackTypeFromNumber(int n);

// Text of the GameType with that member name ("Tetris"), or nullopt.
std::optional<GameType> GameTypeFromName(std::string_view name);

}  // namespace gb
