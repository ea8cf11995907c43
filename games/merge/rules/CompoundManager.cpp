/*
 * Each swipe runs start to finish in one call: the board slides, the view is told the steps, a
 * tile enters, the game is saved and the end is tested. Time enters only through timer callbacks,
 * which reopen input after a slide, grey a dead board tile by tile and end the crying figure.
 * `state_` and `gate_` together decide whether a swipe runs, waits or is dropped: the over state
 * refuses it, while a non-zero gate queues it. `InfoList_` carries the board from before the last
 * effective swipe to the undo, which redraws every tile from it and saves again.
 */
#include "games/merge/rules/CompoundManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "games/merge/rules/SwipeDetector.h"

namespace gb {
namespace {

constexpr int kRowCount = CompoundDefs::RowCount;

// Holds a sum at the edge of int instead of letting it wrap: 2147483647 plus 4 stays 2147483647.
// The caller must add in 64 bits, or the overflow happens before this sees it.
int ClampToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

CompoundManager::CompoundManager(CompoundView& view, CompoundStore& store, ITimer& timer, Rng& rng)
    : view_(view), store_(store), timer_(timer), rng_(rng) {}

// Pending callbacks capture `this`, so none may outlive the manager.
CompoundManager::~CompoundManager() {
  CancelAll();
}

// ---- screen lifecycle ----

void CompoundManager::Open() {
  if (!store_.HasKey(CompoundDefs::HighestScoreKey)) {
    store_.SetString(CompoundDefs::HighestScoreKey, "0");
  }
  isGetHigher_ = false;
  initGame();
  view_.UndoCountChanged(RevocationCount_);
  bool restored = false;
  if (store_.IsLoadData()) {
    // The request is used up before loading, so a failed load is not tried again at the next
    // opening.
    store_.SetLoad(false);
    restored = GetData();
  }
  if (!restored) AddTwo();
}

// The board is not saved here because `MoveNum` and `OnRevocation` have already written it after
// their changes.
void CompoundManager::Close() {
  store_.SetString(CompoundDefs::LastGameKey, CompoundDefs::LastGameCode);
  CancelAll();
}

// Reports `CurScore_` as it stands, so a restart zeroes the score before calling this. Setting the
// waiting state also lifts a finished game's block on swipes.
void CompoundManager::initGame() {
  view_.StopSound(CompoundDefs::FireworkSound);
  view_.StopSound(CompoundDefs::HomeMusic);
  MainSoundIndex_ = rng_.Int(1, 3);
  view_.BestChanged(BestScore());
  view_.CoinsChanged(Coins());
  view_.ScoreChanged(CurScore_);
  state_ = CompoundDefs::StateWaiting;
}

// ---- input ----

void CompoundManager::OntouchStart(engine::Vec2 pos) {
  StartPos_ = pos;
  touchDown_ = true;
}

void CompoundManager::OnTouchMove(engine::Vec2 pos) {
  EndPos_ = pos;
  if (state_ != CompoundDefs::StateWaiting) return;
  if (auto md = DetectSwipe(StartPos_, EndPos_)) {
    // Marked before the call because a gated swipe only queues and leaves the state alone;
    // otherwise further travel of the same touch would queue more swipes.
    state_ = CompoundDefs::StateSwiped;
    Swipe(*md);
  }
}

void CompoundManager::OnTouchEnd() {
  touchDown_ = false;
  // Lifting the finger rearms swiping, but must not revive a finished game.
  if (state_ != CompoundDefs::StateOver) state_ = CompoundDefs::StateWaiting;
}

void CompoundManager::Swipe(MoveDirection md) {
  if (state_ == CompoundDefs::StateOver) return;
  if (gate_ != 0) {
    // Once two swipes wait, further ones are dropped rather than replacing those in the queue.
    if (queued_.size() < MaxQueuedSwipes) queued_.push_back(md);
    return;
  }
  RunSwipe(md);
}

void CompoundManager::RunSwipe(MoveDirection md) {
  const bool moved = MoveNum(md);
  // A key swipe has no touch to end; without this the next touch could not swipe.
  if (!touchDown_ && state_ == CompoundDefs::StateSwiped) state_ = CompoundDefs::StateWaiting;
  if (moved && state_ != CompoundDefs::StateOver) {
    gate_ = timer_.After(CompoundDefs::SlideSeconds, [this] { ReleaseGate(); });
  }
}

void CompoundManager::ReleaseGate() {
  // Cleared first because this timer has fired. `RunSwipe` may then store a new handle, which ends
  // the loop and leaves the remaining swipes for the next release.
  gate_ = 0;
  // A queued swipe that changes nothing opens no gate, so the next one runs straight after it.
  while (gate_ == 0 && !queued_.empty() && state_ != CompoundDefs::StateOver) {
    const MoveDirection md = queued_.front();
    queued_.pop_front();
    RunSwipe(md);
  }
  if (state_ == CompoundDefs::StateOver) queued_.clear();
}

// ---- one swipe ----

bool CompoundManager::MoveNum(MoveDirection md) {
  isRevocation_ = false;
  // Parks the older snapshot in `kept_` so that a swipe without effect can swap it back, and both
  // vectors keep their storage.
  kept_.swap(InfoList_);
  board_.SnapshotInto(InfoList_);
  state_ = CompoundDefs::StateSwiped;
  board_.Slide(md, move_);
  ShowMoveSteps(move_);
  const bool moved = move_.Moved;
  if (moved) {
    PlayRandSound();
  } else {
    // The snapshot keeps describing the board before the last swipe that changed it.
    InfoList_.swap(kept_);
  }
  AddNew(md, moved);
  board_.ClearSums();
  SaveData();
  Is_End();
  return moved;
}

void CompoundManager::ShowMoveSteps(const MoveResult& result) {
  for (const SlideStep& step : result.Steps) {
    if (step.Into != 0) {
      // A merge scores the value of the resulting tile: two 2s becoming a 4 add 4 points.
      AddScore(step.NewNum);
      view_.TileMerged(step.Id, step.Into, step.NewNum);
    } else {
      view_.TileSlid(step.Id, step.To);
    }
  }
}

void CompoundManager::AddNew(MoveDirection nap, bool is_perem) {
  // The draws happen even when no tile is placed, so a replay with the same seed stays in step.
  const int num = rng_.Real(0.0, 1.0) > 0.9 ? 4 : 2;
  const int row = rng_.Int(0, kRowCount);
  const int col = rng_.Int(0, kRowCount);
  if (!is_perem) return;
  const std::optional<Cell> cell = board_.EntryCell(nap, row, col);
  if (!cell) return;
  const TileId id = board_.Add(num, cell->Row, cell->Col);
  view_.TileSpawned(id, num, *cell);
}

void CompoundManager::AddTwo() {
  for (MoveDirection md :
       {MoveDirection::Right, MoveDirection::Left, MoveDirection::Up, MoveDirection::Down}) {
    MoveList_.push_back(md);
  }
  const int a = rng_.Int(0, 4);
  const int b = rng_.Int(0, 4);
  // Both draws may name the same direction; the second tile then takes another free cell on that
  // edge.
  AddNew(MoveList_[static_cast<std::size_t>(a)], true);
  AddNew(MoveList_[static_cast<std::size_t>(b)], true);
}

// The best score is stored as soon as it is beaten, so leaving mid-game cannot lose it. A score of
// 0 just refreshes the labels and applies the same test, as `GetData` does after loading.
void CompoundManager::AddScore(int score) {
  CurScore_ = ClampToInt(std::int64_t{CurScore_} + score);
  view_.ScoreChanged(CurScore_);
  int best = BestScore();
  if (CurScore_ > best) {
    isGetHigher_ = true;
    best = CurScore_;
    store_.SetString(CompoundDefs::HighestScoreKey, std::to_string(best));
  }
  view_.BestChanged(best);
}

void CompoundManager::PlayRandSound() {
  view_.PlaySound(notes_.Next(MainSoundIndex_, rng_));
}

// ---- end of the game ----

void CompoundManager::Is_End() {
  if (state_ == CompoundDefs::StateOver) return;
  if (board_.IsDead()) SetGreyBlock();
}

// Tile k turns grey k steps from now, so a full board of 16 runs from 0.1 to 1.6 seconds. Each
// callback carries its tile's id and the count rather than a reference into the tile list.
void CompoundManager::SetGreyBlock() {
  state_ = CompoundDefs::StateOver;
  queued_.clear();
  CancelGreySequence();
  const std::vector<BlockNumber>& tiles = board_.Tiles();
  for (std::size_t k = 1; k <= tiles.size(); ++k) {
    const TileId id = tiles[k - 1].Id;
    greyTimers_.push_back(
        timer_.After(static_cast<double>(k) * CompoundDefs::GreyStepSeconds,
                     [this, id, count = tiles.size()] { OnTileGreyed(id, count); }));
  }
}

void CompoundManager::OnTileGreyed(TileId id, std::size_t tileCount) {
  view_.TileGreyed(id);
  // True exactly once, at the last tile but one: with 16 tiles the fifteenth callback, at 1.5
  // seconds, opens the offer or the crying figure, and the sixteenth only turns its tile grey.
  if (++greyed_ + 1 != tileCount) return;
  // Without a snapshot (a dead board continued from a saved game) an undo would empty the board.
  if (RevocationCount_ > 0 && !InfoList_.empty()) {
    view_.ShowPropPanel();
  } else {
    ShowCry();
  }
}

void CompoundManager::ShowPropPanel() {
  // The offer is back on a dead board: swipes wait for its outcome again.
  state_ = CompoundDefs::StateOver;
  view_.ShowPropPanel();
}

void CompoundManager::ShowCry() {
  view_.ShowCry();
  // A second call restarts the wait, so the failure panel appears once.
  if (cryTimer_ != 0) timer_.Cancel(cryTimer_);
  cryTimer_ = timer_.After(CompoundDefs::CrySeconds, [this] {
    cryTimer_ = 0;
    view_.HideCry();
    ShowFail();
  });
}

void CompoundManager::ShowFail() {
  view_.ShowFailPanel();
  // A finished game must not be offered for continuing.
  store_.DeleteGame();
}

// ---- saved game ----

void CompoundManager::SaveData() {
  record_.CurScore = CurScore_;
  record_.RevocationCount = RevocationCount_;
  board_.SnapshotInto(record_.CompoundData);
  store_.SaveGame(record_);
}

bool CompoundManager::GetData() {
  const std::optional<CompoundGameData> data = store_.LoadGame();
  if (!data) {
    engine::LogInfo("Compound: no saved game to continue; starting a new one");
    return false;
  }
  CurScore_ = data->CurScore;
  RevocationCount_ = data->RevocationCount;
  view_.UndoCountChanged(RevocationCount_);
  AddScore(0);
  board_.Restore(data->CompoundData);
  ShowAllTiles();
  // The record holds no snapshot, so undo has nothing to restore until a swipe changes the board.
  InfoList_.clear();
  return true;
}

void CompoundManager::RestartGame() {
  CancelAll();
  isRevocation_ = true;
  RevocationCount_ = CompoundDefs::RevocationsPerGame;
  view_.UndoCountChanged(RevocationCount_);
  MoveList_.clear();
  board_.Clear();
  view_.TilesCleared();
  // The last game's snapshot must not come back into this one through an undo.
  InfoList_.clear();
  CurScore_ = 0;
  isGetHigher_ = false;
  initGame();
  AddTwo();
}

void CompoundManager::ShowAllTiles() {
  for (const BlockNumber& t : board_.Tiles()) view_.TileSpawned(t.Id, t.Num, Cell{t.Row, t.Col});
}

// ---- undo ----

void CompoundManager::OnBackClick() {
  view_.PlayButtonSound();
  // An undo leaves the snapshot in place, so emptiness means no swipe has changed the board yet,
  // while `isRevocation_` tells that the undo was already taken.
  if (InfoList_.empty()) {
    view_.ShowTip(CompoundDefs::TipNothingToRevoke);
  } else if (!isRevocation_) {
    ShowRevocationPanel(0);
  } else {
    view_.ShowTip(CompoundDefs::TipRevokedAlready);
  }
}

void CompoundManager::ShowRevocationPanel(int type) {
  if (RevocationCount_ <= 0) {
    view_.ShowTip(CompoundDefs::TipTimesUseUp);
    return;
  }
  // Coming from the game-over offer, the over state is lifted while the panel is open;
  // `ShowPropPanel` sets it again if the panel closes without an undo.
  if (type == 1) state_ = CompoundDefs::StateWaiting;
  view_.ShowRevocationPanel(type);
}

// Puts back the tiles only; `CurScore_` and the best score keep what the undone swipe earned. A
// free undo leaves the count as it is.
void CompoundManager::OnRevocation(GetRewardType type) {
  if (InfoList_.empty()) {
    engine::LogError("Compound: undo without a snapshot refused");
    return;
  }
  isRevocation_ = true;
  if (type == GetRewardType::RewardAD || type == GetRewardType::Coin) {
    --RevocationCount_;
    view_.UndoCountChanged(RevocationCount_);
  }
  // An undo taken while the dead board greys (from the undo button) ends the game over too.
  CancelAll();
  state_ = CompoundDefs::StateWaiting;
  board_.Restore(InfoList_);
  view_.TilesCleared();
  ShowAllTiles();
  // A later visit continues the board the undo put back, not the dead one.
  SaveData();
}

bool CompoundManager::BuyRevocationWithCoins() {
  if (Coins() < CompoundDefs::RevocationPrice) {
    view_.ShowTip(CompoundDefs::TipGoldCoinNoEnough);
    return false;
  }
  // Tested before spending because `OnRevocation` returns without effect on an empty snapshot, and
  // the coins would already be gone.
  if (InfoList_.empty() || RevocationCount_ <= 0) {
    engine::LogError("Compound: nothing to undo; no coins taken");
    return false;
  }
  if (!store_.CoinPurse().Spend(CompoundDefs::RevocationPrice)) {
    view_.ShowTip(CompoundDefs::TipGoldCoinNoEnough);
    return false;
  }
  view_.PlayButtonSound();
  OnRevocation(GetRewardType::Coin);
  return true;
}

// ---- coins and labels ----

int CompoundManager::Coins() const {
  return store_.CoinPurse().Coins();
}

int CompoundManager::BestScore() const {
  return store_.GetStringAsInt(CompoundDefs::HighestScoreKey);
}

void CompoundManager::OnUpdateCoin() {
  view_.CoinsChanged(Coins());
}

// The best score is shown after a localised text, so sending the same number again redraws the
// label in the new language.
void CompoundManager::OnUpdateLanguage() {
  view_.BestChanged(BestScore());
}

// ---- pending timers ----

void CompoundManager::CancelMoveInput() {
  if (gate_ != 0) timer_.Cancel(gate_);
  gate_ = 0;
  queued_.clear();
}

void CompoundManager::CancelGreySequence() {
  for (ITimer::Handle h : greyTimers_) timer_.Cancel(h);
  greyTimers_.clear();
  // The count must restart with the timers, or the next dead board would reach its last tile but
  // one too early.
  greyed_ = 0;
}

void CompoundManager::CancelAll() {
  CancelMoveInput();
  CancelGreySequence();
  if (cryTimer_ != 0) timer_.Cancel(cryTimer_);
  cryTimer_ = 0;
}

}  // namespace gb
