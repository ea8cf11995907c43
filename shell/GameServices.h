#pragma once
// What a game asks of the box around it: adverts, the host's ranking and analytics, the start and
// end of a game, and the shared panels (shop, settings, back-home, tips, question boxes, failure
// panel, ad-removal offer). A game's screen is given one, bound to its GameType, and passes it to
// whatever needs it; tests give a recording one (tests/support/RecordingServices.h).
#include <functional>
#include <memory>
#include <string_view>

#include "core/SharedTypes.h"

namespace engine {
class Node;
}

namespace gb {

class Purse;

class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual GameType Game() const = 0;
  // The box's one coin purse: every coin a game takes or pays goes through it.
  virtual Purse& CoinPurse() = 0;

  // A rewarded advert; `onReward` runs once, when the host reports it watched to the end.
  virtual void ShowRewardAd(AdType type, std::function<void()> onReward) = 0;
  virtual void ShowInsert() = 0;  // an interstitial advert
  virtual void ShowRank() = 0;
  virtual void PostScore(int score) = 0;
  virtual void BuryPoint(std::string_view point) = 0;  // an analytics point
  virtual void GameStart() = 0;
  virtual void GameEnd() = 0;

  // The short alert with the text of a StringKey, over the screen's UI root.
  virtual void ShowTipKey(std::string_view key) = 0;
  // A short message that rises over `parent` (the UI root when null) and goes by itself.
  virtual void ShowTip(std::string_view text, engine::Node* parent) = 0;
  // The question box with a confirm and a cancel action.
  virtual void ShowQuestion(std::string_view key, std::function<void()> onConfirm,
                            std::function<void()> onCancel) = 0;
  // The coin-shortage question: confirming opens the shop.
  virtual void ShowCoinShortage() = 0;
  virtual void ShowShop() = 0;
  virtual void ShowSettings() = 0;  // opened from inside the game
  virtual void ShowBackHome() = 0;
  // The failure panel of the game that just ended; it reads the score and pays coins through the
  // hooks the screen registered (GameHooks).
  virtual void ShowFailPanel() = 0;
  virtual void ShowCloseAds() = 0;  // the ad-removal offer
  // The block puzzle's music follows how many cells are empty; -1 replays the current choice.
  virtual void SwitchBgMusic(int emptyCells) = 0;
  virtual void LoadHome() = 0;
};

// The box's own services for `game`: the shell's panels and the host bridge.
std::unique_ptr<GameServices> MakeBoxServices(GameType game);

}  // namespace gb
