#pragma once
// The box's shared panels and host bridge as far as this screen needs them while those are still
// being built: its own short tip and failure panel, the home screen opened directly, and host calls
// written to the log. An advert cannot be shown without a host, so it fails as a host's would.
#include "games/merge/screen/CompoundShell.h"

namespace gb {

class StandInShell final : public CompoundShell {
 public:
  void ShowTip(const std::string& text, engine::Node& parent) override;
  void ShowFailPanel(CompoundManager& manager, engine::Node& parent) override;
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
