#pragma once
// The bridge the games use for adverts, ranking, score upload, analytics, log-in and coin
// purchases, and the receiver of the host's advert, log-in and purchase answers. One request of
// each kind is pending at most: a new rewarded advert or purchase replaces the kept action.
//
// Answers are outside input: one that matches no pending request is logged and changes nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SharedTypes.h"
#include "platform/bridge/HostActivity.h"

namespace gb {

class AdManager {
 public:
  static AdManager& Inst();

  // Product ids of the coin shop, index 0 to 3.
  const std::vector<std::string> ItemIDList = {"Coin_2000", "Coin_4400", "Coin_14400",
                                               "Coin_25000"};
  // A ranking button pressed within this time of the last one shows the NoClick tip instead.
  static constexpr double kRankLockSeconds = 2.0;

  // Calls into the host.
  void ShowRewardAd(AdGameType gameType, AdType adType, std::function<void()> action);
  void ShowInsert(GameType gameType);
  void ShowSplash();
  void ShowRank(GameType gameType);
  void PostScore(GameType gameType, int score);
  void GameStart(GameType gameType);
  void GameEnd(GameType gameType);
  void BuryPoint(std::string_view point);
  void Login();
  void OnPurchase(int index, std::function<void()> action);

  // The host's answers.
  void CallReward();
  void CallFail();
  void CallInsertFall();
  void LoginSuccess();
  // `productId` is checked against the pending purchase when the host names it.
  void PurchaseCallBack(std::string_view state, std::string_view productId = {});

  bool IsPurchase() const { return isPurchase; }
  bool IsShowRank() const { return isShowRank; }
  bool HasRewardAction() const { return static_cast<bool>(RewardAction); }
  bool IsRewardPending() const { return rewardPending_; }
  const std::string& PendingProduct() const { return pendingProduct_; }

  // Back to the state of a fresh process: nothing pending, no cached host, no ranking lock.
  void Reset();

 private:
  AdManager() = default;

  // Sends `method` when a host is available; false (logged) otherwise.
  bool Send(std::string_view method, std::vector<std::string> args);
  void UnlockRank();

  std::function<void()> RewardAction;
  std::function<void()> purseAction;
  bool isPurchase = false;
  bool isShowRank = false;
  bool rewardPending_ = false;  // showRewardAds sent, not yet answered
  bool insertPending_ = false;  // an interstitial or splash sent since the last failure answer
  std::string pendingProduct_;  // the product of the purchase in progress
  std::uint64_t rankUnlockTask_ = 0;
  HostLink Jo;
};

}  // namespace gb
