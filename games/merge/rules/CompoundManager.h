#pragma once
// The sliding merge game's controller, headless: board, swipes, score and best score, new tiles,
// end test and the grey game-over sequence, the undo snapshot, saving and continuing. The screen
// owns it (and its static Inst), forwards touches, keys, button clicks and bus events, and
// implements the view and the store.
#include <cstdint>
#include <deque>
#include <vector>

#include "core/Random.h"
#include "core/SharedTypes.h"
#include "core/Timer.h"
#include "engine/base/Geometry.h"
#include "games/merge/rules/CompoundBoard.h"
#include "games/merge/rules/CompoundDefs.h"
#include "games/merge/rules/CompoundStore.h"
#include "games/merge/rules/CompoundView.h"
#include "games/merge/rules/MergeNoteBag.h"

namespace gb {

class CompoundManager {
 public:
  static constexpr std::size_t MaxQueuedSwipes = 2;

  CompoundManager(CompoundView& view, CompoundStore& store, ITimer& timer, Rng& rng);
  ~CompoundManager();
  CompoundManager(const CompoundManager&) = delete;
  CompoundManager& operator=(const CompoundManager&) = delete;

  // The screen opened: continue the saved game if the home asked for it, else a new game.
  void Open();
  // The screen closes: remembers this game for the home and drops pending sequences.
  void Close();

  // Touch on the board (screen units, y up). One touch yields at most one swipe.
  void OntouchStart(engine::Vec2 pos);
  void OnTouchMove(engine::Vec2 pos);
  void OnTouchEnd();
  // A swipe from touch or keys. While a move slides, up to MaxQueuedSwipes wait their turn. The
  // screen forwards none while a panel covers the board.
  void Swipe(MoveDirection md);

  // One swipe; true when it changed the board.
  bool MoveNum(MoveDirection md);
  void AddNew(MoveDirection nap, bool is_perem);
  void AddTwo();
  void AddScore(int score);
  void Is_End();
  void SaveData();
  // Restores the saved game; false (nothing changed) when there is none.
  bool GetData();
  void RestartGame();

  // The undo button, the undo panel (type 0 from the button, 1 from the game-over offer) and the
  // undo itself (GetRewardType: RewardAD and Coin use one, Free does not).
  void OnBackClick();
  void ShowRevocationPanel(int type);
  void OnRevocation(GetRewardType type);
  // The undo panel's coin button: false, with a tip, when the purse is short. On true the undo is
  // made and the panel closes; the screen then sends the analytics point Compound_Coin_Revocation.
  bool BuyRevocationWithCoins();
  bool IsCoinShort() const { return Coins() < CompoundDefs::RevocationPrice; }

  // The game-over offer reopens (the undo panel closed without an undo), or is skipped/runs out.
  void ShowPropPanel();
  void ShowCry();

  // Bus events while the screen is open.
  void OnUpdateCoin();      // "EventUpdateCoin"
  void OnUpdateLanguage();  // "EventUpdateLanguage"

  int GetCurScore() const { return CurScore_; }
  bool isGetHigh() const { return isGetHigher_; }
  int GetRevocationCount() const { return RevocationCount_; }
  int Coins() const;
  int BestScore() const;
  const CompoundBoard& Board() const { return board_; }
  const std::vector<NumberInfo>& InfoList() const { return InfoList_; }
  bool IsRevocation() const { return isRevocation_; }
  int State() const { return state_; }
  int MainSoundIndex() const { return MainSoundIndex_; }
  bool InputGated() const { return gate_ != 0; }
  std::size_t QueuedSwipes() const { return queued_.size(); }

 private:
  void initGame();
  void RunSwipe(MoveDirection md);
  void ReleaseGate();
  void ShowMoveSteps(const MoveResult& result);
  void PlayRandSound();
  void SetGreyBlock();
  void OnTileGreyed(TileId id, std::size_t tileCount);
  void ShowFail();
  void ShowAllTiles();
  void CancelMoveInput();
  void CancelGreySequence();
  void CancelAll();

  CompoundView& view_;
  CompoundStore& store_;
  ITimer& timer_;
  Rng& rng_;

  CompoundBoard board_;               // fs
  std::vector<NumberInfo> InfoList_;  // the board before the last swipe that changed it
  std::vector<MoveDirection> MoveList_;
  // Reused every swipe so a move allocates nothing once the game runs.
  std::vector<NumberInfo> kept_;
  MoveResult move_;
  CompoundGameData record_;
  MergeNoteBag notes_;
  int CurScore_ = 0;
  int RevocationCount_ = CompoundDefs::RevocationsPerGame;
  bool isRevocation_ = true;
  bool isGetHigher_ = false;
  int state_ = CompoundDefs::StateWaiting;
  int MainSoundIndex_ = 1;
  engine::Vec2 StartPos_;
  engine::Vec2 EndPos_;
  bool touchDown_ = false;

  ITimer::Handle gate_ = 0;  // a move is sliding; swipes queue
  std::deque<MoveDirection> queued_;
  std::vector<ITimer::Handle> greyTimers_;
  std::size_t greyed_ = 0;
  ITimer::Handle cryTimer_ = 0;
};

}  // namespace gb
