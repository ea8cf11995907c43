#pragma once
// The star game's controller, headless: the board and its taps, the timed pop with its reward
// tokens, falling and closing of columns, the end of a level with its bonus, the idle hint,
// levels and targets, new boards, the saved game, the three props, revival and the losing path.
// The screen owns it (and its static Inst), forwards taps, hovers and button clicks, and
// implements the view and the store. Every wait that decides when taps count again is timed here.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "core/Random.h"
#include "core/SharedTypes.h"
#include "core/Timer.h"
#include "core/TimerScope.h"
#include "games/star/rules/StarBoard.h"
#include "games/star/rules/StarDefs.h"
#include "games/star/rules/StarGameData.h"
#include "games/star/rules/StarStore.h"
#include "games/star/rules/StarView.h"

namespace gb {

class StarManager {
 public:
  StarManager(StarView& view, StarStore& store, ITimer& timer, Rng& rng);
  ~StarManager();
  StarManager(const StarManager&) = delete;
  StarManager& operator=(const StarManager&) = delete;

  // The screen opened: continue the saved game when the home asked for it, else a new game.
  void Open();
  // The screen closes: every pending sequence is dropped.
  void Close();

  // A tap on a cell (the star's own tap handler): dropped while any star moves.
  void TapCell(StarCell cell);
  void OnTouchStar(int Row, int Col);
  // The pointer or the keyboard cursor rests on a cell (nullopt: off the board). The group a tap
  // would pop is previewed with its worth whenever the board is ready.
  void HoverCell(std::optional<StarCell> cell);

  // ---- props ----
  void ShowHammerPanel() { ShowPropPanel(StarPropType::HammerProp); }
  void ShowFreshPanel() { ShowPropPanel(StarPropType::FreshProp); }
  void ShowMagicPanel() { ShowPropPanel(StarPropType::MagicProp); }
  void ShowPropPanel(StarPropType type);
  // A use paid by advert or coins (counted at once) or free (not counted).
  void UseProp(StarPropType type, GetRewardType payment);
  // The offer's coin button: false, with a tip, when the purse holds less than the price.
  bool BuyProp(StarPropType type);
  void SetUseHammer(GetRewardType type);
  void SetUseMagic(GetRewardType type);
  void refreshNewBlock(GetRewardType type);
  void ChangeColor(int index);
  int PropCount(StarPropType type) const;
  // A hammer or colour change is armed, so neither is offered or sold now.
  bool IsArmed(StarPropType type) const;
  // Escape: an armed hammer or colour change, with its picker, is put back and what it cost is
  // given back (the use, and the coins when it was bought). False when nothing was armed.
  bool DisarmProp();

  // ---- levels, losing ----
  void RestartGame();
  void OnReviveRewarded();  // the revival advert paid: same level and target, new board
  void OnSkipRevive();      // the crying effect, then the failure panel

  // ---- purse and displays ----
  int GetCoinNum() const;
  void UpdateCoin();  // "EventUpdateCoin"
  void UpdateView();  // also on "EventUpdateLanguage"

  int GetCurLevel() const { return CurLevel_; }
  int GetCurScore() const { return CurScore_; }
  int GetCurTarget() const { return CurTarget_; }
  bool GetIsHighest() const { return isGetHighest_; }
  bool GetIsOver() const { return isOver_; }
  bool GetIsComplete() const { return isComplete_; }
  bool IsFailed() const { return isFailed_; }
  bool IsReviveOffered() const { return reviveOffered_; }
  GameState State() const { return gameState_; }
  bool IsUseHammer() const { return IsUseHammer_; }
  bool IsUseMagic() const { return IsUseMagic_; }
  bool IsBeingDelete() const { return isBeingDelete_; }
  bool IsMoveStar() const { return isMoveStar_; }
  bool GetStarMove() const { return !moving_.empty(); }
  bool IsHintShowing() const { return isPlayScale_; }
  // Ready for a tap that pops: a level on, dropped in, nothing popping, moving or pending.
  bool Ready() const;
  int PendingTokens() const { return pendingTokens_; }
  const StarBoard& Board() const { return board_; }
  const std::vector<StarId>& MoveList() const { return MoveList_; }
  const std::array<StarColor, 4>& ChangeColorlist() const { return ChangeColorlist_; }
  StarId SelectStarNode() const { return SelectStarNode_; }
  // What SaveData would write now.
  StarGameData Record() const;

 private:
  // Rules of the board.
  void DeleteDelay();
  void PopNext(std::size_t k);
  void PopFinished(int n);
  void StartToken(StarCell cell, int value, bool lastOfGroup);
  void TokenArrived(int tokenId, int value, bool lastOfGroup);
  void adjustMatrix(std::function<void()> endAction);
  void CloseColumnsStep();
  void checkNum(bool isLeft);
  void GameEnd();
  void RewardShow();
  void RemoveLeftStar(int index, int m);
  void AfterLeftStarsRemoved();
  void BonusStep(int i);
  void JudgeWhenPointsIn();
  void UpdateScore();
  void showCombo(int n);
  void ShowBlink();
  void StopHint();

  // Levels and the saved game.
  void checkPass();
  void startGame(bool isContinue);
  void InitGridStar();
  void DiagonalLanded(int diagonal);
  void LoadDataGame();
  void ContinueGame();
  void SaveData();
  void FlushDeferredSave();
  void UpdatePropView();
  void ShowFail();
  void ShowCry();

  // Props.
  void HammerTap(StarId id);
  void MagicTap(StarId id);
  void FreshColorCheck(StarColor exColor);

  // Every timed step goes through here, so the idle hint and the preview follow each change.
  void Schedule(double seconds, std::function<void()> fn);
  void AfterChange();
  void RefreshIdle();
  void RefreshPreview();
  void ResetBoardState();

  StarView& view_;
  StarStore& store_;
  ITimer& timer_;
  Rng& rng_;
  TimerScope tweens_;  // the board's sequences ("allTween"): cancelled by a new game
  TimerScope praise_;
  TimerScope idle_;

  StarBoard board_;
  int CurLevel_ = 1;
  int CurScore_ = 0;
  int CurTarget_ = 0;
  int lastScore_ = 0;
  std::vector<StarId> selectedList_;
  std::vector<StarId> leaveStarList_;
  std::vector<StarId> MoveList_;
  std::set<StarId> moving_;  // stars with a fall, slide or drop running (isMove)
  std::function<void()> endAction_;
  bool isMoveStar_ = false;
  bool isBeingDelete_ = false;
  bool popRunning_ = false;
  int JustTotalNum_ = 0;
  int JustCurNum_ = 0;
  GameState gameState_ = GameState::Start;
  bool isComplete_ = false;
  bool isOver_ = false;
  bool isShowPass_ = false;
  bool isGetHighest_ = false;
  bool isFailed_ = false;
  bool reviveOffered_ = false;  // the revival panel is up; only it may revive or skip
  bool noTouch_ = true;
  bool isPlayScale_ = false;
  bool isShowEffect_ = false;
  double timeIndex_ = 0;
  double idleSince_ = 0;
  TimerScope::Id idleTimer_ = 0;

  int pendingTokens_ = 0;
  int nextToken_ = 0;
  bool judgementWaiting_ = false;
  bool saveDeferred_ = false;

  int HammerCount_ = StarDefs::PropUsesPerGame;
  int FreshCount_ = StarDefs::PropUsesPerGame;
  int MagicCount_ = StarDefs::PropUsesPerGame;
  bool IsUseHammer_ = false;
  bool IsUseMagic_ = false;
  bool blowPending_ = false;
  GetRewardType armedPayment_ = GetRewardType::Free;  // how the armed prop was paid
  StarId SelectStarNode_ = 0;
  std::array<StarColor, 4> ChangeColorlist_{};

  std::optional<StarCell> hover_;
  std::vector<StarId> previewShown_;
};

}  // namespace gb
