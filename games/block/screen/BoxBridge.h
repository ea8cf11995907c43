#pragma once
// The box's own bridge: the host through the advert manager, the shared panels of the shell.
#include "games/block/screen/BlockBridge.h"

namespace gb::block {

class BoxBridge final : public BlockBridge {
 public:
  void ShowRewardAd(AdType type, std::function<void()> onReward) override;
  void ShowInsert() override;
  void ShowRank() override;
  void PostScore(const std::string& score) override;
  void BuryPoint(const std::string& text) override;
  void GameStart() override;
  void GameEnd() override;
  void ShowTip(std::string_view key) override;
  void ShowShop() override;
  void ShowSettings() override;
  void ShowBackHome() override;
  void ShowCloseAds() override;
  void SwitchBgMusic(int emptyCells) override;
  void LoadHome() override;
};

}  // namespace gb::block
