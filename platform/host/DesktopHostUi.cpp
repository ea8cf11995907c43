/*
 * Keeps the one UI the desktop host talks to, and a fallback that needs no screen. Install stores
 * a plain pointer and Current reads it on each call, so a change takes effect from the next
 * request. The fallback logs an advert or a purchase and runs the positive callback before it
 * returns, so callers must be ready for that.
 */
#include "platform/host/DesktopHostUi.h"

#include "core/LogDebug.h"

namespace gb {

namespace {

DesktopHostUi*& Installed() {
  static DesktopHostUi* ui = nullptr;
  return ui;
}

}  // namespace

std::string_view AdvertKindName(AdvertKind kind) {
  switch (kind) {
    case AdvertKind::Rewarded:
      return "rewarded";
    case AdvertKind::Interstitial:
      return "interstitial";
    case AdvertKind::Splash:
      return "splash";
  }
  return "advert";
}

void DesktopHostUi::Install(DesktopHostUi* ui) {
  // Whoever installs a UI must install another or nullptr before destroying it, or Current would
  // return a dangling reference.
  Installed() = ui;
}

DesktopHostUi& DesktopHostUi::Current() {
  static HeadlessHostUi headless;
  return Installed() != nullptr ? *Installed() : headless;
}

void HeadlessHostUi::ShowAdvert(AdvertKind kind, int seconds, std::function<void()> onWatched,
                                std::function<void()> /*onClosedEarly*/) {
  LogDebug::Log("desktop host: " + std::string(AdvertKindName(kind)) + " advert of " +
                std::to_string(seconds) + " s, watched");
  // Calling an empty std::function throws, hence the test.
  if (onWatched) onWatched();
}

void HeadlessHostUi::ConfirmPurchase(const ProductOffer& product, std::function<void()> onYes,
                                     std::function<void()> /*onNo*/) {
  LogDebug::Log("desktop host: purchase " + product.id + " for " + product.price + ", confirmed");
  if (onYes) onYes();
}

void HeadlessHostUi::ShowLeaderboard(std::string_view game,
                                     const std::vector<LeaderboardEntry>& entries) {
  LogDebug::Log("desktop host: leaderboard " + std::string(game) + ", " +
                std::to_string(entries.size()) + " entries");
  for (const auto& e : entries) {
    LogDebug::Log("  " + std::to_string(e.rank) + ". " + std::to_string(e.score) + "  " + e.when);
  }
}

}  // namespace gb
