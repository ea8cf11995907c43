/*
 * Opens the host's panels on one common parent node, the persistent layer. The pointers that Show
 * returns are dropped, so an advert or a purchase reports back only through the callbacks handed
 * over here.
 */
#include "shell/host/DesktopHostView.h"

#include "engine/scene/SceneManager.h"
#include "shell/host/AdvertOverlay.h"
#include "shell/host/LeaderboardPanel.h"
#include "shell/host/PurchaseConfirmPanel.h"

namespace gb {

engine::Node& DesktopHostView::Layer() {
  return engine::MainScenes().Persistent();
}

void DesktopHostView::ShowAdvert(AdvertKind kind, int seconds, std::function<void()> onWatched,
                                 std::function<void()> onClosedEarly) {
  AdvertOverlay::Show(Layer(), kind, seconds, std::move(onWatched), std::move(onClosedEarly));
}

void DesktopHostView::ConfirmPurchase(const ProductOffer& product, std::function<void()> onYes,
                                      std::function<void()> onNo) {
  PurchaseConfirmPanel::Show(Layer(), product, std::move(onYes), std::move(onNo));
}

// There is no callback here: the leaderboard only shows its entries and gives the caller no
// answer.
void DesktopHostView::ShowLeaderboard(std::string_view game,
                                      const std::vector<LeaderboardEntry>& entries) {
  LeaderboardPanel::Show(Layer(), game, entries);
}

}  // namespace gb
