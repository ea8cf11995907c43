#pragma once
// The number game's controller, headless: the board and the waiting block, aiming and the shot,
// settling and merge passes with their waits, score and best score, coins on the board and the
// gift count, the end of the game, the hammer and refresh props, the gift claims, the first-game
// guide, saving and continuing. The screen owns it (and its static Inst), forwards touches, keys
// and button clicks, and implements the view and the store.
//
// A turn (a shot, or a hammer blow) closes input until its chain of settling steps and merge
// passes has run to its end; the record written then holds the whole turn, points and coins.
#include <optional>
#include <vector>

#include "core/Random.h"
#include "core/SharedTypes.h"
#include "core/Timer.h"
#include "core/TimerScope.h"
#include "games/number/rules/BlockPointUtils.h"
#include "games/number/rules/MergePass.h"
#include "games/number/rules/NumberBoard.h"
#include "games/number/rules/NumberStore.h"
#include "games/number/rules/NumberView.h"

namespace gb {

class NumberManager {
 public:
  NumberManager(NumberView& view, NumberStore& store, ITimer& timer, Rng& rng);
  NumberManager(const NumberManager&) = delete;
  NumberManager& operator=(const NumberManager&) = delete;

  // The screen opened: continue the saved game if the home asked for it, else a new one.
  void Open();
  // The screen closes: pending waits are dropped.
  void Close();

  // Press, drag and release on the board, by the column under the pointer.
  void OnTouchStart(int col);
  void OnTouchMove(int col);
  void OnTouchEnd(int col);
  // Keys: move the waiting block one column, and shoot it where it stands.
  void AimBy(int delta);
  void ShootAimed();
  // A tap on a board cell while the hammer is armed.
  void OnTouchHammer(int bombRow, int bombCol);

  // Props (GetRewardType: RewardAD and Coin count a use, Free does not).
  void showHammerPanel();
  void showFreshPanel();
  // The offer panel's coin button: false (with a tip, nothing taken) when the purse is short or
  // the prop cannot be used now. On true the prop is used and the panel closes.
  bool BuyProp(NumberPropType type);
  // The offer panel's advert paid: the prop is used.
  void UsePropByAdvert(NumberPropType type);
  // Whether the offer's advert button works (uses left).
  int UsesLeft(NumberPropType type) const;
  void SetUseHammer(GetRewardType type);
  void refreshNewBlock(GetRewardType type, int Count);

  // The gift button and panel.
  void GiftClick();
  bool CanClaimGift();       // false, with the NoHaveCoin tip, when there is nothing to claim
  void GetCoin();            // the plain claim
  void GetFreeCoinReward();  // the advert claim paid: 30 for 1
  void CloseGiftPanel();     // closing pays the plain claim
  void AddCandiesCount(int Count);

  void RestartGame();
  void SaveData();

  void OnUpdateCoin();      // "EventUpdateCoin"
  void OnUpdateLanguage();  // "EventUpdateLanguage"

  const NumberBoard& Board() const { return board_; }
  BlockId WaitingId() const { return newBlockNode_; }
  int WaitingPoint() const;
  int AimedColumn() const { return aimCol_; }
  int CurScore() const { return CurScore_; }
  int CoinCount() const { return CoinCount_; }
  int FreshCount() const { return FreshCount_; }
  int HammerCount() const { return HammerCount_; }
  int ComboCount() const { return comboCount_; }
  bool UserCanOperate() const { return userCanOperate_; }
  bool IsOver() const { return over_; }
  bool IsUseHammer() const { return IsUseHammer_; }
  bool IsShowAnim() const { return isShowAnim_; }
  bool IsGetHighScore() const { return isGetHighScore_; }
  bool GuideRunning() const;
  int GuideStep() const { return GuideStep_; }
  const BlockPointUtils& Generator() const { return points_; }
  int Coins() const;
  int BestScore() const;
  // The record SaveData would write now.
  NumberGameData Snapshot() const;

 private:
  // The turn.
  void Shoot(int col);
  void settleBlock(bool emission, int lastRow);
  void combineBlock();
  void upgradeBlock(const MergePlan& plan);
  void EndTurn();
  void showAddScore(int point, NumberCell from);
  void GameOver();
  void GreyNext(std::vector<BlockId> order, std::size_t next);
  // Blocks and coins.
  void generatenewBlockNode(int point);
  int GuidedPoint() const;  // -1 when the next block is drawn as usual
  void generateNewCoin();
  void getCoin(BlockId coin);
  void OpenGiftAfterEffect();
  void showGetReward(int n);
  bool CanRefreshNow() const;
  void UseProp(NumberPropType type, GetRewardType pay);
  bool PanelsClosed() const;
  // Saved game.
  void initData();
  void RestoreFrom(const NumberGameData& data);
  void ShowDisplays();
  void checkGuide();
  bool GuideAllowsShot(int col);

  NumberView& view_;
  NumberStore& store_;
  Rng& rng_;
  TimerScope timers_;  // every wait of the game; dropped on restart and close

  NumberBoard board_;
  BlockPointUtils points_;
  BlockId newBlockNode_ = 0;  // the waiting block at the launcher (outside the table until shot)
  int newBlockPoint_ = 0;
  int aimCol_ = NumberDefs::StartColumn;
  std::vector<BlockId> tempSettlingBlockArr_;
  std::vector<BlockId> tempUpgradeBlockArr_;

  int CurScore_ = 0;
  int CoinCount_ = 0;
  int CandiesCount_ = 0;
  int FreshCount_ = NumberDefs::PropUsesPerGame;
  int HammerCount_ = NumberDefs::PropUsesPerGame;
  int comboCount_ = 0;
  bool userCanOperate_ = true;
  bool isTouch_ = false;
  bool IsUseHammer_ = false;
  bool isFreeHammer_ = false;
  bool isShowAnim_ = false;
  bool isSetBlock_ = false;
  bool isGetHighScore_ = false;
  bool over_ = false;
  // A refresh paid while a turn ran; used when the turn ends so the payment is never lost.
  std::optional<GetRewardType> pendingFresh_;
  int GuideStep_ = 0;
  bool isGuideMove_ = false;
};

}  // namespace gb
