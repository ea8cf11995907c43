#pragma once
// The desktop host's on-screen parts, drawn by the shell: the stand-in advert, the purchase
// confirmation and the local leaderboard. Each call must end in exactly one of its callbacks, on
// the main thread, at any later time (or at once). Until the shell installs its own, a headless one
// answers at once: every advert watched to the end, every purchase confirmed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

enum class AdvertKind { Rewarded, Interstitial, Splash };

struct ProductOffer {
  std::string id;     // "Coin_2000", or "NoAds" for the ad-removal purchase
  int coins = 0;      // 0 for the ad-removal purchase
  std::string price;  // shown as is, e.g. "$0.99"
};

struct LeaderboardEntry {
  int rank = 0;  // 1 = best
  int score = 0;
  std::string when;  // local date and time the score was posted, "2024-05-01 18:30"
};

class DesktopHostUi {
 public:
  virtual ~DesktopHostUi() = default;

  // A full-screen advert with a count-down from `seconds` and a close button. Rewarded adverts
  // call `onWatched` when the count-down ran out and the player closed it, `onClosedEarly` when the
  // player closed it before; the other kinds may call either.
  virtual void ShowAdvert(AdvertKind kind, int seconds, std::function<void()> onWatched,
                          std::function<void()> onClosedEarly) = 0;
  virtual void ConfirmPurchase(const ProductOffer& product, std::function<void()> onYes,
                               std::function<void()> onNo) = 0;
  // `game` is the GameType name; entries best first, possibly none.
  virtual void ShowLeaderboard(std::string_view game,
                               const std::vector<LeaderboardEntry>& entries) = 0;

  // Not owned; nullptr restores the headless one.
  static void Install(DesktopHostUi* ui);
  static DesktopHostUi& Current();
};

// Answers at once and logs what a player would have seen.
class HeadlessHostUi final : public DesktopHostUi {
 public:
  void ShowAdvert(AdvertKind kind, int seconds, std::function<void()> onWatched,
                  std::function<void()> onClosedEarly) override;
  void ConfirmPurchase(const ProductOffer& product, std::function<void()> onYes,
                       std::function<void()> onNo) override;
  void ShowLeaderboard(std::string_view game,
                       const std::vector<LeaderboardEntry>& entries) override;
};

std::string_view AdvertKindName(AdvertKind kind);

}  // namespace gb
