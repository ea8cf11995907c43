/*
 * Routes each named call to a private handler, which checks its arguments where it needs them and
 * then shows something through DesktopHostUi, writes to the leaderboard or the analytics log, or
 * queues an answer. Queued answers are owned by this object in the scheduler, and the UI callbacks
 * that lead to an answer are guarded by a weak token, so neither path reaches a destroyed host. A
 * player's choice thus travels from the UI callback to Answer and, on a later advance, to
 * DeliverHostAnswer.
 */
#include "platform/host/DesktopHost.h"

#include <charconv>
#include <ctime>
#include <optional>

#include "core/LogDebug.h"
#include "core/SharedTypes.h"
#include "engine/base/DataDir.h"
#include "engine/base/StateDir.h"
#include "engine/device/Device.h"
#include "platform/bridge/BridgeTypes.h"

namespace gb {

namespace {

constexpr std::string_view kTag = "DesktopHost";

void Complain(std::string_view text) {
  LogDebug::LogError(kTag, text);
}

std::filesystem::path DirOf(const DesktopHost::Settings& s) {
  return s.dataDir.empty() ? engine::DataDirectory() : s.dataDir;
}

std::optional<int> ParseScore(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check demands that the whole text is the number: "120" gives 120, "12a" stops at the
  // letter, and "99999999999" is out of range for an int; the last two give nullopt.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A game the box has, named as it travels ("Tetris"); "None" is no game.
bool IsGameName(std::string_view name) {
  auto t = GameTypeFromName(name);
  return t && *t != GameType::None;
}

// The result points into the static product list, so it stays valid after the call. The ad removal
// is not in that list: asking for "NoAds" here finds nothing, as it is sold through Buy.
const ProductOffer* FindProduct(std::string_view id) {
  for (const auto& p : DesktopHost::Products()) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

std::string Joined(std::string_view method, const std::vector<std::string>& args) {
  std::string line(method);
  for (const auto& a : args) line.append(" ").append(a);
  return line;
}

}  // namespace

std::string LocalTimeText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // The format gives 19 characters and a terminator, which fit the buffer. PostScore cuts this
  // text by position, so a changed layout must be changed there too.
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// The initialisers read settings_, not the parameter, which has been moved from by then. This
// relies on settings_ being declared before leaderboard_ and analytics_.
DesktopHost::DesktopHost(Settings settings, engine::Scheduler& scheduler)
    : settings_(std::move(settings)),
      scheduler_(scheduler),
      leaderboard_(DirOf(settings_) / "leaderboard.json"),
      analytics_((settings_.dataDir.empty() ? engine::StateDirectory() : settings_.dataDir) /
                 "analytics.log") {
  if (settings_.signInAtStart) Answer({"LoginSuccess", {}});
}

// Drops the answers still queued under this owner. Callbacks held by the UI are not in the
// scheduler; those go dead when alive_ is destroyed with the other members.
DesktopHost::~DesktopHost() {
  scheduler_.CancelOwner(this);
}

const std::vector<ProductOffer>& DesktopHost::Products() {
  static const std::vector<ProductOffer> products = {{"Coin_2000", 2000, "$0.99"},
                                                     {"Coin_4400", 4400, "$1.99"},
                                                     {"Coin_14400", 14400, "$5.99"},
                                                     {"Coin_25000", 25000, "$9.99"}};
  return products;
}

const ProductOffer& DesktopHost::NoAdsOffer() {
  static const ProductOffer offer{"NoAds", 0, "$2.99"};
  return offer;
}

void DesktopHost::Call(std::string_view method, std::vector<std::string> args) {
  LogDebug::Log(LogDebug::Tagged(kTag, Joined(method, args)));
  if (method == "showRewardAds") return ShowRewardAds(args);
  if (method == "showInterAds") return ShowInterAds(args);
  if (method == "showSplashAds") return ShowSplashAds(args);
  if (method == "showRank") return ShowRank(args);
  if (method == "postScore") return PostScore(args);
  if (method == "gameStart" || method == "gameEnd" || method == "BuyPoint") {
    return Record(method, args);
  }
  if (method == "login") return Login(args);
  if (method == "purchase") return Purchase(args);
  if (method == "buy") return Buy(args);
  Complain("没有这个方法: " + std::string(method));
}

void DesktopHost::ShowRewardAds(const Args& args) {
  if (args.size() != 2) {
    Complain("showRewardAds 需要两个参数");
    // A wrong argument count is still answered, as is being offline below, so the bridge hears of
    // a failure rather than nothing.
    return Answer({"CallFail", {}});
  }
  if (!engine::Device::Get().IsOnline()) return Answer({"CallFail", {}});
  DesktopHostUi::Current().ShowAdvert(AdvertKind::Rewarded, settings_.rewardedSeconds,
                                      WhileAlive([this] {
                                        Answer({"CallReward", {}});
                                      }),
                                      WhileAlive([this] {
                                        Answer({"CallFail", {}});
                                      }));
}

void DesktopHost::ShowInterAds(const Args& /*args*/) {
  if (!settings_.showInterstitials) {
    LogDebug::Log(LogDebug::Tagged(kTag, "interstitial not shown (desktop:adverts shows it)"));
    return;
  }
  // An interstitial has no success answer; closing it, early or not, is the end of it.
  auto closed = [] { LogDebug::Log(LogDebug::Tagged(kTag, "interstitial closed")); };
  DesktopHostUi::Current().ShowAdvert(AdvertKind::Interstitial, settings_.interstitialSeconds,
                                      closed, closed);
}

void DesktopHost::ShowSplashAds(const Args& /*args*/) {
  if (!settings_.showSplash) {
    LogDebug::Log(LogDebug::Tagged(kTag, "splash not shown (desktop:adverts shows it)"));
    return;
  }
  auto closed = [] { LogDebug::Log(LogDebug::Tagged(kTag, "splash closed")); };
  DesktopHostUi::Current().ShowAdvert(AdvertKind::Splash, settings_.splashSeconds, closed, closed);
}

void DesktopHost::ShowRank(const Args& args) {
  if (args.size() != 1 || !IsGameName(args[0])) {
    Complain("showRank 的游戏无效: " + Joined("", args));
    return;
  }
  DesktopHostUi::Current().ShowLeaderboard(args[0], leaderboard_.Best(args[0]));
}

void DesktopHost::PostScore(const Args& args) {
  // The one-argument form is the block puzzle's best, uploaded for ranking.
  std::string game = args.size() == 2 ? args[0] : std::string(GameTypeName(GameType::Tetris));
  std::optional<int> score;
  // Two arguments are game and score, one is the score alone, so the score is last in both forms.
  // With any other count `score` stays empty and the call is refused below.
  if (args.size() == 1 || args.size() == 2) score = ParseScore(args.back());
  if (!score || !IsGameName(game)) {
    Complain("postScore 参数无效:" + Joined("", args));
    return;
  }
  // Sixteen characters drop the seconds: "2024-05-01 18:30:05" is kept as "2024-05-01 18:30".
  leaderboard_.Post(game, *score, LocalTimeText().substr(0, 16));
}

void DesktopHost::Record(std::string_view method, const Args& args) {
  analytics_.Append(LocalTimeText(), method, args);
}

void DesktopHost::Login(const Args& /*args*/) {
  Answer({"LoginSuccess", {}});
}

void DesktopHost::Purchase(const Args& args) {
  const ProductOffer* product = args.size() == 1 ? FindProduct(args[0]) : nullptr;
  if (product == nullptr) {
    Complain("没有这个商品:" + Joined("", args));
    // A state other than "0" grants nothing, and no product id can be named because none was
    // recognised.
    return Answer({"PurchaseCallBack", {"1"}});
  }
  const std::string id = product->id;
  DesktopHostUi::Current().ConfirmPurchase(*product, WhileAlive([this, id] {
    Answer({"PurchaseCallBack", {"0", id}});
  }),
                                           WhileAlive([this, id] {
                                             Answer({"PurchaseCallBack", {"2", id}});
                                           }));
}

void DesktopHost::Buy(const Args& /*args*/) {
  // Paid: "Show" (the player sees the success alert, then the removal is granted); declined:
  // "Cancel", which the box reports as a failed payment.
  DesktopHostUi::Current().ConfirmPurchase(NoAdsOffer(), WhileAlive([this] {
                                             // The leading 2 is CallbackType::Pay and the 0 after
                                             // it Code::Show; the declined answer below has
                                             // Code::Cancel, 2, in that second place.
                                             Answer({"Callback", {"2#0#0"}});
                                           }),
                                           WhileAlive([this] {
                                             Answer({"Callback", {"2#2#0"}});
                                           }));
}

void DesktopHost::Answer(HostAnswer answer) {
  // The lambda owns the answer and does not use the host; `this` is passed as the owner, the key
  // by which the destructor cancels it.
  scheduler_.NextAdvance(this, [answer = std::move(answer)] { DeliverHostAnswer(answer); });
}

std::function<void()> DesktopHost::WhileAlive(std::function<void()> fn) {
  // The token is captured weakly on purpose: a shared copy held by the UI would keep it alive
  // after the host is gone, and the test would then always pass. `fn` may hold a raw `this`, so it
  // must not run before that test.
  return [alive = std::weak_ptr<int>(alive_), fn = std::move(fn)] {
    if (alive.lock()) fn();
  };
}

}  // namespace gb
