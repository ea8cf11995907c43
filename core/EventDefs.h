#pragma once
// The events every part of the box shares; a game's own events live with the game (the block
// puzzle's: games/block/rules/BlockEventDefs.h). Payloads (in order) are noted per event; listeners
// must take exactly those types.
#include <string_view>

namespace gb {

struct EventDefs {
  static constexpr std::string_view EventAdsReward = "EventAdsReward";            // AdsType
  static constexpr std::string_view EventBuySuccess = "EventBuySuccess";          // none
  static constexpr std::string_view EventCloseHome = "EventCloseHome";            // none
  static constexpr std::string_view EventRestartGame = "EventRestartGame";        // none
  static constexpr std::string_view EventUpdateCoin = "EventUpdateCoin";          // none
  static constexpr std::string_view EventUpdateLanguage = "EventUpdateLanguage";  // none
};

}  // namespace gb
