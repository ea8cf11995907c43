#pragma once
// A host for playing on a desktop: it answers every call the way a phone's host would, so each flow
// of the box can be played through. Adverts, purchase confirmations and the leaderboard are shown
// through DesktopHostUi; scores are kept in "leaderboard.json" in the data directory and analytics
// lines in "analytics.log" in the state directory.
//
// Answers go out at the start of a later frame on the given scheduler, never inside Call: the
// bridge must not see its answer before its own call has returned.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Scheduler.h"
#include "platform/bridge/HostAnswer.h"
#include "platform/bridge/IHost.h"
#include "platform/host/AnalyticsLog.h"
#include "platform/host/DesktopHostUi.h"
#include "platform/host/LocalLeaderboard.h"

namespace gb {

class DesktopHost final : public IHost {
 public:
  struct Settings {
    // The leaderboard and the analytics log; empty: engine::DataDirectory() and, for the log,
    // engine::StateDirectory().
    std::filesystem::path dataDir;
    int rewardedSeconds = 5;
    int interstitialSeconds = 3;
    int splashSeconds = 3;
    // Nobody is paid for an advert on the desktop: the splash and the interstitials the box asks
    // for are declined unless these are on ("desktop:adverts"). Rewarded ones are the player's
    // choice and always shown.
    bool showSplash = false;
    bool showInterstitials = false;
    // Phone hosts sign the player in by themselves at launch; without it nothing would ever post a
    // score to the leaderboard.
    bool signInAtStart = true;
  };

  explicit DesktopHost(Settings settings, engine::Scheduler& scheduler = engine::MainScheduler());
  DesktopHost() : DesktopHost(Settings{}) {}
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  void Call(std::string_view method, std::vector<std::string> args) override;

  // The simulated store: the four coin products, then the ad removal.
  static const std::vector<ProductOffer>& Products();
  static const ProductOffer& NoAdsOffer();

  LocalLeaderboard& Leaderboard() { return leaderboard_; }
  const AnalyticsLog& Analytics() const { return analytics_; }

 private:
  using Args = std::vector<std::string>;

  void ShowRewardAds(const Args& args);
  void ShowInterAds(const Args& args);
  void ShowSplashAds(const Args& args);
  void ShowRank(const Args& args);
  void PostScore(const Args& args);
  void Record(std::string_view method, const Args& args);
  void Login(const Args& args);
  void Purchase(const Args& args);
  void Buy(const Args& args);

  // Delivers `answer` at the start of the next frame, unless this host is gone by then.
  void Answer(HostAnswer answer);
  // `fn` wrapped so that it does nothing once this host is gone (the UI may outlive it).
  std::function<void()> WhileAlive(std::function<void()> fn);

  Settings settings_;
  engine::Scheduler& scheduler_;
  LocalLeaderboard leaderboard_;
  AnalyticsLog analytics_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// "2024-05-01 18:30:05", local time.
std::string LocalTimeText();

}  // namespace gb
