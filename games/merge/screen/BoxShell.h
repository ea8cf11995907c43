#pragma once
// The sliding merge screen's calls into the box: the shared tip and panels of the shell, and the
// host bridge.
#include "games/merge/screen/CompoundShell.h"

namespace gb {

class BoxShell final : public CompoundShell {
 public:
  void ShowTip(const std::string& text, engine::Node& parent) override;
  void ShowFailPanel() override;
  void ShowShop() override;
  void ShowSettings() override;
  void ShowBackHome() override;
  void ShowRank() override;
  void ShowRewardAd(AdType type, std::function<void()> onReward) override;
  void BuryPoint(std::string_view point) override;
  void GameStart() override;
  void GameEnd() override;
};

}  // namespace gb
