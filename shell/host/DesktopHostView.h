#pragma once
// The desktop host's on-screen parts, drawn above every screen (on the scene manager's persistent
// layer, so a scene change underneath does not take them away).
#include "platform/host/DesktopHostUi.h"

namespace engine {
class Node;
}

namespace gb {

class DesktopHostView final : public DesktopHostUi {
 public:
  void ShowAdvert(AdvertKind kind, int seconds, std::function<void()> onWatched,
                  std::function<void()> onClosedEarly) override;
  void ConfirmPurchase(const ProductOffer& product, std::function<void()> onYes,
                       std::function<void()> onNo) override;
  void ShowLeaderboard(std::string_view game,
                       const std::vector<LeaderboardEntry>& entries) override;

 private:
  static engine::Node& Layer();
};

}  // namespace gb
