// NumberManager: the props (hammer and refresh), the gift of ten coins and the purse.
#include <string>

#include "engine/base/Log.h"
#include "games/number/rules/NumberManager.h"

namespace gb {
namespace {

std::string_view PropName(NumberPropType type) {
  return type == NumberPropType::HammerProp ? "Hammer" : "Fresh";
}

bool CountsAUse(GetRewardType type) {
  return type == GetRewardType::RewardAD || type == GetRewardType::Coin;
}

}  // namespace

bool NumberManager::PanelsClosed() const {
  return GuideRunning() || isShowAnim_;
}

// ---- offers ----

void NumberManager::showHammerPanel() {
  if (PanelsClosed() || over_) return;
  if (board_.BoardEmpty()) {
    view_.ShowTip(NumberDefs::TipNoBlock);
  } else if (HammerCount_ > 0) {
    view_.PlayButtonSound();
    view_.RemovePraise();
    view_.ShowPropPanel(NumberPropType::HammerProp);
  } else {
    view_.ShowTip(NumberDefs::TipTimesUseUp);
  }
}

void NumberManager::showFreshPanel() {
  if (PanelsClosed() || over_) return;
  view_.PlayButtonSound();
  view_.RemovePraise();
  if (FreshCount_ <= 0) {
    view_.ShowTip(NumberDefs::TipTimesUseUp);
  } else {
    view_.ShowPropPanel(NumberPropType::FreshProp);
  }
}

int NumberManager::UsesLeft(NumberPropType type) const {
  return type == NumberPropType::HammerProp ? HammerCount_ : FreshCount_;
}

bool NumberManager::BuyProp(NumberPropType type) {
  if (Coins() < NumberDefs::PropPrice) {
    view_.ShowTip(NumberDefs::TipGoldCoinNoEnough);
    return false;
  }
  // Coins are taken only for a use that can happen: no uses left, a hammer already armed or a
  // refresh already waiting would take them for nothing.
  const bool usable = UsesLeft(type) > 0 && !over_ &&
                      (type == NumberPropType::HammerProp ? !IsUseHammer_ : !pendingFresh_);
  if (!usable) {
    engine::LogError("Number: the " + std::string(PropName(type)) +
                     " cannot be used now; no coins taken");
    view_.ShowTip(NumberDefs::TipTimesUseUp);
    return false;
  }
  if (!store_.CoinPurse().Spend(NumberDefs::PropPrice)) {
    view_.ShowTip(NumberDefs::TipGoldCoinNoEnough);
    return false;
  }
  view_.PlayButtonSound();
  SaveData();
  view_.BuryPoint(std::string(GameTypeName(GameType::NumberGame)) + "_Coin_" +
                  std::string(PropName(type)));
  UseProp(type, GetRewardType::Coin);
  return true;
}

void NumberManager::UsePropByAdvert(NumberPropType type) {
  UseProp(type, GetRewardType::RewardAD);
}

void NumberManager::UseProp(NumberPropType type, GetRewardType pay) {
  if (type == NumberPropType::HammerProp) {
    SetUseHammer(pay);
  } else if (CanRefreshNow()) {
    refreshNewBlock(pay, -1);
  } else if (!over_) {
    // Paid while a turn runs: the new waiting block gets it when the turn ends.
    pendingFresh_ = pay;
  }
}

// ---- hammer ----

void NumberManager::SetUseHammer(GetRewardType type) {
  IsUseHammer_ = true;
  isFreeHammer_ = CountsAUse(type);
  view_.HammerArmed(true);
}

void NumberManager::OnTouchHammer(int bombRow, int bombCol) {
  // A blow waits for the running turn to end, as a shot does; the hammer stays armed.
  if (!IsUseHammer_ || !userCanOperate_ || over_) return;
  const NumberCell at{bombRow, bombCol};
  if (bombRow < 0 || bombRow >= NumberDefs::RowCount || bombCol < 0 ||
      bombCol >= NumberDefs::ColCount || board_.At(at).Empty()) {
    // The hammer stays armed and the blocks keep taking taps, so the paid use is not lost.
    view_.ShowTip(NumberDefs::TipTapValidBlock);
    return;
  }
  view_.PlaySound("Tetris", NumberDefs::HammerSound);
  view_.HammerBlow(at);
  userCanOperate_ = false;
  isTouch_ = false;
  const BlockId target = board_.At(at).id;
  timers_.After(NumberDefs::HammerSeconds, [this, at, target] {
    IsUseHammer_ = false;
    view_.HammerArmed(false);
    if (isFreeHammer_) {
      --HammerCount_;
      view_.PropCountsShown(FreshCount_, HammerCount_);
    }
    if (board_.At(at).id == target) {
      view_.BlockRemoved(target);
      board_.Remove(at);
    }
    settleBlock(false, -1);
    SaveData();
  });
}

// ---- refresh ----

bool NumberManager::CanRefreshNow() const {
  return userCanOperate_ && newBlockNode_ != 0 && FreshCount_ > 0 && !over_;
}

void NumberManager::refreshNewBlock(GetRewardType type, int Count) {
  if (!CanRefreshNow()) return;
  view_.RefreshEffect(newBlockNode_);
  if (CountsAUse(type)) {
    --FreshCount_;
    view_.PropCountsShown(FreshCount_, HammerCount_);
  }
  int a = points_.RandomPoint(rng_);
  // A 2 or a 4 is taken even when it repeats the old value (the range may hold nothing else).
  while (a == newBlockPoint_ && a != 2 && a != 4) a = points_.RandomPoint(rng_);
  newBlockPoint_ = Count == -1 ? a : Count;
  view_.BlockValueChanged(newBlockNode_, newBlockPoint_);
  SaveData();
}

// ---- the gift ----

void NumberManager::GiftClick() {
  if (PanelsClosed()) return;
  view_.PlayButtonSound();
  view_.ShowGiftPanel();
}

bool NumberManager::CanClaimGift() {
  if (CoinCount_ > 0) return true;
  view_.ShowTip(NumberDefs::TipNoHaveCoin);
  return false;
}

void NumberManager::GetCoin() {
  if (!CanClaimGift()) return;
  view_.PlayButtonSound();
  const int n = CoinCount_;
  AddCandiesCount(n);
  showGetReward(n);
}

void NumberManager::GetFreeCoinReward() {
  if (CoinCount_ <= 0) return;  // already paid by another claim
  const int n = CoinCount_ * NumberDefs::GiftAdvertFactor;
  showGetReward(NumberDefs::GiftCoins);
  AddCandiesCount(n);
}

void NumberManager::CloseGiftPanel() {
  if (CoinCount_ <= 0) return;
  const int n = CoinCount_;
  AddCandiesCount(n);
  showGetReward(n);
}

void NumberManager::AddCandiesCount(int Count) {
  CoinCount_ = 0;
  store_.CoinPurse().Add(Count);
  view_.GiftCountShown(CoinCount_);
  SaveData();
}

void NumberManager::showGetReward(int n) {
  if (isShowAnim_) return;
  isShowAnim_ = true;
  view_.CandyBurst(n);
  timers_.After(NumberDefs::CandyFirstArrival, [this] {
    view_.PlaySound("Number", NumberDefs::CoinSound);
    isShowAnim_ = false;
  });
}

// ---- the purse ----

int NumberManager::Coins() const {
  return store_.CoinPurse().Coins();
}

void NumberManager::OnUpdateCoin() {
  view_.PurseChanged(Coins());
}

}  // namespace gb
