#include "platform/bridge/AdManager.h"

#include <exception>
#include <utility>

#include "core/LogDebug.h"
#include "core/StringKey.h"
#include "engine/device/Device.h"
#include "engine/time/Scheduler.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "platform/bridge/BridgeTypes.h"
#include "platform/bridge/BridgeUi.h"

namespace gb {

namespace {

constexpr std::string_view kTag = "AdManager";

void Note(std::string_view text) {
  LogDebug::Log(LogDebug::Tagged(kTag, text));
}

void Refuse(std::string_view text) {
  LogDebug::LogError(kTag, text);
}

// A reward or purchase action belongs to a screen; its failure must not reach the host's answer.
void RunAction(std::function<void()> action, std::string_view what) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    Refuse(std::string(what) + " 执行异常:" + e.what());
  } catch (...) {
    Refuse(std::string(what) + " 执行异常");
  }
}

}  // namespace

AdManager& AdManager::Inst() {
  static auto* inst = new AdManager();  // answers may arrive while statics are torn down
  return *inst;
}

bool AdManager::Send(std::string_view method, std::vector<std::string> args) {
  auto host = Jo.Get(std::string(method) + ":出现问题");
  if (!host) return false;
  std::string line(method);
  for (const auto& a : args) line.append(" ").append(a);
  Note(line);
  host->Call(method, std::move(args));
  return true;
}

void AdManager::ShowRewardAd(AdGameType gameType, AdType adType, std::function<void()> action) {
  if (!engine::Device::Get().IsOnline()) {
    BridgeUi::Current().ShowTip(StringKey::NoNet);
    return;
  }
  if (!Send("showRewardAds",
            {std::string(AdGameTypeName(gameType)), std::string(AdTypeName(adType))})) {
    return;  // nothing was asked, so nothing may be paid
  }
  RewardAction = std::move(action);
  rewardPending_ = true;
}

void AdManager::ShowInsert(GameType gameType) {
  if (Send("showInterAds", {std::string(GameTypeName(gameType))})) insertPending_ = true;
}

void AdManager::ShowSplash() {
  if (Send("showSplashAds", {})) insertPending_ = true;
}

void AdManager::ShowRank(GameType gameType) {
  if (isShowRank) {
    BridgeUi::Current().ShowTip(StringKey::NoClick);
    return;
  }
  isShowRank = true;
  rankUnlockTask_ = engine::MainScheduler().After(kRankLockSeconds, this, [this] {
    isShowRank = false;
    rankUnlockTask_ = 0;
  });
  Send("showRank", {std::string(GameTypeName(gameType))});
}

void AdManager::UnlockRank() {
  if (rankUnlockTask_ != 0) engine::MainScheduler().Cancel(rankUnlockTask_);
  rankUnlockTask_ = 0;
  isShowRank = false;
}

void AdManager::PostScore(GameType gameType, int score) {
  Send("postScore", {std::string(GameTypeName(gameType)), std::to_string(score)});
}

void AdManager::GameStart(GameType gameType) {
  Send("gameStart", {std::string(GameTypeName(gameType))});
}

void AdManager::GameEnd(GameType gameType) {
  Send("gameEnd", {std::string(GameTypeName(gameType))});
}

void AdManager::BuryPoint(std::string_view point) {
  Send("BuyPoint", {std::string(point)});
}

void AdManager::Login() {
  Send("login", {});
}

void AdManager::OnPurchase(int index, std::function<void()> action) {
  if (isPurchase) {
    LogDebug::Log("正在支付中");
    return;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= ItemIDList.size()) {
    Refuse("没有这个商品:" + std::to_string(index));
    return;
  }
  const std::string& id = ItemIDList[static_cast<std::size_t>(index)];
  // Marked only once the request is out: a purchase that never left cannot be answered, and would
  // otherwise refuse every later one.
  if (!Send("purchase", {id})) return;
  isPurchase = true;
  pendingProduct_ = id;
  purseAction = std::move(action);
}

void AdManager::CallReward() {
  if (!rewardPending_) {
    Refuse("CallReward: 没有等待中的激励广告");
    return;
  }
  rewardPending_ = false;
  RunAction(std::exchange(RewardAction, nullptr), "RewardAction");
}

void AdManager::CallFail() {
  if (!rewardPending_) {
    Refuse("CallFail: 没有等待中的激励广告");
    return;
  }
  rewardPending_ = false;
  // The kept action could only run after a new request, which replaces it; dropping it now keeps
  // the screen it belongs to from being held.
  RewardAction = nullptr;
  BridgeUi::Current().ShowTip(StringKey::AdsFail);
}

void AdManager::CallInsertFall() {
  if (!insertPending_) {
    Refuse("CallInsertFall: 没有等待中的插屏广告");
    return;
  }
  insertPending_ = false;
  BridgeUi::Current().ShowTip(StringKey::AdsFail);
}

void AdManager::LoginSuccess() {
  // Hosts sign the player in on their own as well, so an answer without a request is welcome.
  Cookie::SetString(CookieDefs::CookieLogin, "1");
}

void AdManager::PurchaseCallBack(std::string_view state, std::string_view productId) {
  if (!isPurchase) {
    Refuse("PurchaseCallBack: 没有进行中的支付 state=" + std::string(state));
    return;
  }
  if (!productId.empty() && productId != pendingProduct_) {
    Refuse("PurchaseCallBack: 商品不符 " + std::string(productId) + " 等待 " + pendingProduct_);
    return;
  }
  isPurchase = false;
  pendingProduct_.clear();
  auto action = std::exchange(purseAction, nullptr);
  if (state == "0") RunAction(std::move(action), "purseAction");
}

void AdManager::Reset() {
  UnlockRank();
  RewardAction = nullptr;
  purseAction = nullptr;
  isPurchase = false;
  rewardPending_ = false;
  insertPending_ = false;
  pendingProduct_.clear();
  Jo.Forget();
}

}  // namespace gb
