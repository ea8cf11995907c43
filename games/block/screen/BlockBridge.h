#pragma once
// What the block puzzle's screens ask of the host and of the box's shared panels: rewarded and
// interstitial adverts, the ranking, analytics points, short tips, the shop, the settings panel,
// the way home and the danger music. One process-wide instance; tests install their own.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/SharedTypes.h"

namespace gb::block {

class BlockBridge {
 public:
  virtual ~BlockBridge() = default;

  // A rewarded advert of the block puzzle; onReward runs once when it has paid.
  virtual void ShowRewardAd(AdType type, std::function<void()> onReward) = 0;
  virtual void ShowInsert() = 0;
  virtual void ShowRank() = 0;
  virtual void PostScore(const std::string& score) = 0;
  virtual void BuryPoint(const std::string& text) = 0;
  virtual void GameStart() = 0;
  virtual void GameEnd() = 0;

  // The short alert with the text of a StringKey.
  virtual void ShowTip(std::string_view key) = 0;
  virtual void ShowShop() = 0;
  // The shared settings panel, opened from the game; its restart raises "EventRestartGame".
  virtual void ShowSettings() = 0;
  // The shared back-to-home question.
  virtual void ShowBackHome() = 0;
  // The ad-removal offer.
  virtual void ShowCloseAds() = 0;
  // The music follows how many cells are empty; -1 plays the current state's music again.
  virtual void SwitchBgMusic(int emptyCells) = 0;
  virtual void LoadHome() = 0;

  static BlockBridge& Inst();
  // Null puts the box's own back.
  static void Set(std::unique_ptr<BlockBridge> bridge);
};

}  // namespace gb::block
