// The desktop host playing a phone's host: adverts watched or closed early, purchases confirmed or
// declined, the ad removal, log-in, analytics lines and the leaderboard, answered a frame later.
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "engine/base/DataDir.h"
#include "persistence/CookieDefs.h"
#include "persistence/Purse.h"
#include "platform/host/AnalyticsLog.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/DesktopHostUi.h"
#include "platform/host/MakeHost.h"

namespace {

using gb::AdManager;

// Holds each request until the test plays the player's part.
class PlayerUi final : public gb::DesktopHostUi {
 public:
  // Calls neither callback, so a test can look at the state between the request and the player's
  // answer.
  void ShowAdvert(gb::AdvertKind kind, int seconds, std::function<void()> onWatched,
                  std::function<void()> onClosedEarly) override {
    adverts.push_back({kind, seconds});
    watched = std::move(onWatched);
    closedEarly = std::move(onClosedEarly);
  }
  void ConfirmPurchase(const gb::ProductOffer& product, std::function<void()> onYes,
                       std::function<void()> onNo) override {
    offers.push_back(product.id);
    yes = std::move(onYes);
    no = std::move(onNo);
  }
  void ShowLeaderboard(std::string_view game,
                       const std::vector<gb::LeaderboardEntry>& entries) override {
    boards.emplace_back(game);
    // Holds the latest board only, while the list of game names grows with each request.
    shown = entries;
  }

  struct Advert {
    gb::AdvertKind kind;
    int seconds;
  };
  std::vector<Advert> adverts;
  std::vector<std::string> offers;
  std::vector<std::string> boards;
  std::vector<gb::LeaderboardEntry> shown;
  // One slot per answer: a new request replaces the callbacks of the one before. They are copies
  // owned here and can be called after the host is gone.
  std::function<void()> watched, closedEarly, yes, no;
};

class Desktop : public BridgeFixture {
 protected:
  // The base constructor has already installed an empty scripted host; tests replace it through
  // UseDesktop.
  Desktop() { gb::DesktopHostUi::Install(&player); }
  // Runs before the player member is destroyed, so no pointer to it stays installed while the base
  // fixture tears down.
  ~Desktop() override { gb::DesktopHostUi::Install(nullptr); }

  // A desktop host over the test's directory, installed as the bridge's host.
  gb::DesktopHost& UseDesktop(bool signIn = false) {
    gb::DesktopHost::Settings settings;
    settings.signInAtStart = signIn;
    return UseDesktop(settings);
  }
  // Calling this again within a test acts as a restart: both managers are reset and a new host is
  // installed, but the directory and its files stay. The returned reference is good only while
  // HostActivity holds the host, since the local pointer ends here.
  gb::DesktopHost& UseDesktop(gb::DesktopHost::Settings settings) {
    AdManager::Inst().Reset();
    gb::SDKManager::Inst().Reset();
    // Replaces any directory the caller set, so a test cannot write outside its own.
    settings.dataDir = Dir();
    auto host = std::make_shared<gb::DesktopHost>(settings);
    gb::HostActivity::Install(host);
    return *host;
  }

  // A log that does not exist yet gives an empty list, not a failure.
  std::vector<std::string> AnalyticsLines() const {
    std::ifstream in(Dir() / "analytics.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  PlayerUi player;
};

TEST_F(Desktop, RewardedAdvertPaysOnTheNextFrameWhenWatchedToTheEnd) {
  UseDesktop();
  int paid = 0;
  AdManager::Inst().ShowRewardAd(gb::AdGameType::Tetris, gb::AdType::Revive, [&] { ++paid; });
  ASSERT_EQ(player.adverts.size(), 1u);
  EXPECT_EQ(player.adverts[0].kind, gb::AdvertKind::Rewarded);
  EXPECT_GT(player.adverts[0].seconds, 0);

  // The click only queues the answer; NextFrame advances the scheduler by 1/60 second, and the
  // reward is paid there.
  player.watched();
  EXPECT_EQ(paid, 0) << "never inside the player's click";
  NextFrame();
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(ui.tips.empty());
}

TEST_F(Desktop, RewardedAdvertClosedEarlyFails) {
  UseDesktop();
  int paid = 0;
  AdManager::Inst().ShowRewardAd(gb::AdGameType::PopStar, gb::AdType::Revive, [&] { ++paid; });
  player.closedEarly();
  NextFrame();
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(ui.tips, (std::vector<std::string>{"AdsFail"}));
}

// The request still has to end with an answer, here the "NoNet" tip, although the player was never
// shown anything.
TEST_F(Desktop, OfflineRewardedAdvertEndsInNoNetWithoutAnAdvert) {
  UseDesktop();
  engine::Device::Get().SetOffline(true);
  AdManager::Inst().ShowRewardAd(gb::AdGameType::Compound, gb::AdType::Revocation, [] {});
  NextFrame();
  EXPECT_EQ(ui.tips, (std::vector<std::string>{"NoNet"}));
  EXPECT_TRUE(player.adverts.empty());
}

TEST_F(Desktop, InterstitialAndSplashAreShownOnlyWhenAskedForAndCloseWithoutAnswer) {
  UseDesktop();
  AdManager::Inst().ShowInsert(gb::GameType::Compound);
  AdManager::Inst().ShowSplash();
  NextFrame();
  EXPECT_TRUE(player.adverts.empty()) << "the plain desktop host interrupts nobody";
  EXPECT_TRUE(ui.tips.empty());

  gb::DesktopHost::Settings adverts;
  adverts.showSplash = adverts.showInterstitials = true;
  UseDesktop(adverts);
  AdManager::Inst().ShowInsert(gb::GameType::Compound);
  AdManager::Inst().ShowSplash();
  ASSERT_EQ(player.adverts.size(), 2u);
  EXPECT_EQ(player.adverts[0].kind, gb::AdvertKind::Interstitial);
  EXPECT_EQ(player.adverts[1].kind, gb::AdvertKind::Splash);
  // This closes the splash, whose callbacks replaced the interstitial's. Unlike a rewarded advert
  // closed early, it leaves no "AdsFail" tip.
  player.closedEarly();
  NextFrame();
  EXPECT_TRUE(ui.tips.empty());
}

TEST_F(Desktop, CoinPurchaseConfirmedOrDeclined) {
  UseDesktop();
  // The caller's callback adds the coins, so the purse shows how often it ran: 2000 after the
  // confirmed purchase, and still 2000, not 4000, after the declined one.
  auto addCoins = [] { gb::BoxPurse().Add(2000); };
  AdManager::Inst().OnPurchase(0, addCoins);
  EXPECT_EQ(player.offers, (std::vector<std::string>{"Coin_2000"}));
  player.yes();
  NextFrame();
  EXPECT_EQ(gb::BoxPurse().Coins(), 2000);
  EXPECT_FALSE(AdManager::Inst().IsPurchase());

  AdManager::Inst().OnPurchase(0, addCoins);
  player.no();
  NextFrame();
  EXPECT_EQ(gb::BoxPurse().Coins(), 2000);
  EXPECT_FALSE(AdManager::Inst().IsPurchase()) << "declining ends the purchase";
}

TEST_F(Desktop, AdRemovalAnswersThroughTheCodedPayAnswer) {
  UseDesktop();
  gb::SDKManager::Inst().Buy();
  EXPECT_EQ(player.offers, (std::vector<std::string>{"NoAds"}));
  // Declining comes first, while the cookie is absent, so the check below can show that a refusal
  // does not write it.
  player.no();
  NextFrame();
  EXPECT_EQ(ui.alerts, (std::vector<std::string>{"PayFail"}));
  EXPECT_FALSE(gb::Cookie::HasKey(gb::CookieDefs::CookieBuy));

  gb::SDKManager::Inst().Buy();
  player.yes();
  NextFrame();
  EXPECT_EQ(ui.alerts, (std::vector<std::string>{"PayFail", "PaySuccess"}));
  EXPECT_EQ(gb::Cookie::GetString(gb::CookieDefs::CookieBuy), "1");
  // The fixture's listener adds an entry for each purchase event; one entry after two attempts
  // means the declined one raised none.
  EXPECT_EQ(buyEvents.size(), 1u);
}

TEST_F(Desktop, LoginIsAnsweredAndThePlayerIsSignedInAtStart) {
  UseDesktop();
  AdManager::Inst().Login();
  EXPECT_FALSE(gb::Cookie::HasKey(gb::CookieDefs::CookieLogin));
  NextFrame();
  EXPECT_EQ(gb::Cookie::GetString(gb::CookieDefs::CookieLogin), "1");

  // Without this the cookie from the first log-in would satisfy the last check even if signing in
  // at start did nothing.
  gb::Cookie::DeleteKey(gb::CookieDefs::CookieLogin);
  UseDesktop(/*signIn=*/true);
  NextFrame();
  EXPECT_EQ(gb::Cookie::GetString(gb::CookieDefs::CookieLogin), "1");
}

TEST_F(Desktop, CountersAndGameStartAndEndAreAppendedToTheAnalyticsLog) {
  UseDesktop();
  AdManager::Inst().GameStart(gb::GameType::Compound);
  AdManager::Inst().BuryPoint("Compound_Coin_Revocation");
  AdManager::Inst().GameEnd(gb::GameType::Compound);
  UseDesktop();  // a later run appends
  AdManager::Inst().BuryPoint("SelfAd_show");
  auto lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 4u);
  // Only line ends are compared, because the time in front varies. BuryPoint calls are written
  // under the name "BuyPoint".
  const char* tails[] = {"\tgameStart\tCompound", "\tBuyPoint\tCompound_Coin_Revocation",
                         "\tgameEnd\tCompound", "\tBuyPoint\tSelfAd_show"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].ends_with(tails[i])) << lines[i];
    // A stamp such as "2027-01-05 06:00:00" has 10 + 1 + 8 = 19 characters, so the first tab sits
    // at index 19.
    EXPECT_EQ(lines[i].find('\t'), 19u) << "a date and time first: " << lines[i];
  }
}

TEST_F(Desktop, AnAnalyticsLogPastItsCapStartsAnewAndKeepsOneOlderFile) {
  const auto file = Dir() / "capped-analytics.log";
  gb::AnalyticsLog log(file, 200);
  // Each line has 19 + 1 + 8 + 1 + 1 = 30 characters and a newline, 31 bytes. Six lines take 186
  // bytes and a seventh would reach 217, so thirty appends pass the cap of 200 several times.
  for (int n = 0; n < 30; ++n) ASSERT_TRUE(log.Append("2027-01-05 06:00:00", "BuyPoint", {"x"}));
  EXPECT_LE(std::filesystem::file_size(file), 200u);
  // file_size throws when the file is missing, so this also proves that the older file exists.
  EXPECT_LE(std::filesystem::file_size(engine::OlderGeneration(file)), 200u);
  std::ifstream in(file);
  std::string first;
  ASSERT_TRUE(std::getline(in, first));
  // The newer file has to begin with a whole line, so starting anew may not split one.
  EXPECT_EQ(first, "2027-01-05 06:00:00\tBuyPoint\tx");
}

TEST_F(Desktop, RankShowsThisPlayersBestScoresPerGame) {
  UseDesktop();
  AdManager::Inst().PostScore(gb::GameType::Compound, 500);
  AdManager::Inst().PostScore(gb::GameType::Compound, 900);
  AdManager::Inst().PostScore(gb::GameType::PopStar, 70);
  // UploadScore names no game; its score is expected on the Tetris board below.
  gb::SDKManager::Inst().UploadScore(300);  // the block puzzle's best
  UseDesktop();                             // kept between runs
  AdManager::Inst().ShowRank(gb::GameType::Compound);
  // Two entries, best first and ranked from 1. PopStar's 70 must not appear among them, and the
  // new host can know the scores only from what the earlier one stored.
  ASSERT_EQ(player.shown.size(), 2u);
  EXPECT_EQ(player.shown[0].score, 900);
  EXPECT_EQ(player.shown[0].rank, 1);
  EXPECT_EQ(player.shown[1].score, 500);
  gb::SDKManager::Inst().ShowRank(gb::GameType::Tetris);
  ASSERT_EQ(player.shown.size(), 1u);
  EXPECT_EQ(player.shown[0].score, 300);
  EXPECT_EQ(player.boards, (std::vector<std::string>{"Compound", "Tetris"}));
}

TEST_F(Desktop, MalformedCallsAreLoggedAndRecordNothing) {
  auto& host = UseDesktop();
  // Calls the host directly, past the managers, with a score that is no number, an unknown game, a
  // game without a board, an unknown product and an unknown method. Each must be turned away
  // without reaching the player or the stored scores.
  host.Call("postScore", {"Compound", "lots"});
  host.Call("postScore", {"Chess", "10"});
  host.Call("showRank", {"None"});
  host.Call("purchase", {"Coin_1"});
  host.Call("teleport", {});
  EXPECT_TRUE(host.Leaderboard().Best("Compound").empty());
  EXPECT_TRUE(player.boards.empty());
  EXPECT_TRUE(player.offers.empty());
  EXPECT_TRUE(log.ContainsError("teleport"));
}

TEST_F(Desktop, AnswersOfAHostThatIsGoneAreDropped) {
  // Declared outside the block because the reward callback refers to it and could run after the
  // block ends.
  int paid = 0;
  {
    gb::DesktopHost::Settings settings;
    settings.dataDir = Dir();
    settings.signInAtStart = false;
    auto host = std::make_shared<gb::DesktopHost>(settings);
    gb::HostActivity::Install(host);
    AdManager::Inst().ShowRewardAd(gb::AdGameType::Tetris, gb::AdType::Bomb, [&] { ++paid; });
    // Drops the bridge's hold on the host; the local pointer goes at the closing brace, so no
    // owner set up here remains when the player answers.
    gb::HostActivity::Install(nullptr);
  }
  player.watched();  // the overlay outlived its host
  NextFrame();
  EXPECT_EQ(paid, 0);
}

TEST_F(Desktop, MakeHostGivesDesktopScriptOrDesktopForUnknown) {
  // MakeHost is given only a name, so the desktop host's directory has to come from this
  // process-wide setting, which is cleared again at the end.
  engine::SetDataDirectory(Dir());
  EXPECT_NE(dynamic_cast<gb::DesktopHost*>(gb::MakeHost("desktop").get()), nullptr);
  // An unreadable script still yields a scripted host, which reports it through Loaded(), and not
  // a desktop one. An unknown name does fall back to the desktop host, with an error naming it.
  auto scripted = gb::MakeHost("script:/nonexistent/answers.txt");
  auto* host = dynamic_cast<gb::ScriptedHost*>(scripted.get());
  ASSERT_NE(host, nullptr);
  EXPECT_FALSE(host->Loaded());
  EXPECT_NE(dynamic_cast<gb::DesktopHost*>(gb::MakeHost("phone").get()), nullptr);
  EXPECT_TRUE(log.ContainsError("phone"));
  engine::SetDataDirectory({});
}

}  // namespace
