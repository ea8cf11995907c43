// StarManager: levels, new boards, the saved game, the purse, the displays and the losing path.
#include <utility>

#include "engine/base/Log.h"
#include "games/star/rules/StarGeneration.h"
#include "games/star/rules/StarManager.h"

namespace gb {
namespace {

// A cell's diagonal is its row plus its column, so the values run from 0 at cell (0, 0) to
// kDiagonals - 1 at the opposite corner; a board of 10 by 10 would have 19.
constexpr int kDiagonals = StarDefs::RowCount + StarDefs::ColCount - 1;

}  // namespace

void StarManager::Open() {
  UpdateScore();
  if (store_.IsLoadData()) {
    LoadDataGame();
  } else {
    startGame(false);
  }
  // Must follow the start or the load: both clear the target marker, and the UpdateScore inside
  // shows it again when a continued score is already above its target.
  UpdateView();
  AfterChange();
}

void StarManager::Close() {
  tweens_.CancelAll();
  praise_.CancelAll();
  idle_.CancelAll();
  // RefreshIdle starts a new count only while this is 0, so a cancelled timer must not leave its
  // id behind.
  idleTimer_ = 0;
}

// The sequences go first, so no waiting step can act on the emptied board; tokens still in flight
// never add their points. praise_ keeps running because its callback clears isShowEffect_, without
// which showCombo would stay silent. isBeingDelete_ is left to the callers.
void StarManager::ResetBoardState() {
  tweens_.CancelAll();
  board_.Clear();
  view_.BoardCleared();
  moving_.clear();
  selectedList_.clear();
  leaveStarList_.clear();
  MoveList_.clear();
  endAction_ = nullptr;
  isMoveStar_ = false;
  popRunning_ = false;
  pendingTokens_ = 0;
  judgementWaiting_ = false;
  saveDeferred_ = false;
  blowPending_ = false;
  previewShown_.clear();
}

// ---- judgement and level start ----

void StarManager::checkPass() {
  judgementWaiting_ = false;
  if (gameState_ == GameState::End) return;
  if (CurScore_ >= CurTarget_) {
    ++CurLevel_;
    UpdateView();
    startGame(false);
    return;
  }
  // A save still owed must not write back the record that is deleted below.
  saveDeferred_ = false;
  view_.PopupsCleared();
  // isFailed_ outlives the revival and is saved with the game, so the first loss offers a revival
  // and the next one goes straight to the crying effect.
  if (isFailed_) {
    ShowCry();
    store_.DeleteGame();
  } else {
    ShowFail();
    store_.DeleteGame();
    isFailed_ = true;
  }
  gameState_ = GameState::End;
}

// The score carries over from level to level; only the target is worked out anew, from the new
// level and the previous target. A revival passes true and keeps its target.
void StarManager::startGame(bool isContinue) {
  ResetBoardState();
  isComplete_ = false;
  isOver_ = false;
  isGetHighest_ = false;
  view_.TargetReachedShown(false, false);
  isShowPass_ = false;
  gameState_ = GameState::Start;
  if (!isContinue) CurTarget_ = TargetFor(CurLevel_, CurTarget_);
  isBeingDelete_ = false;
  lastScore_ = CurScore_;
  view_.TargetChanged(CurTarget_);
  view_.LevelIntro(CurLevel_, CurTarget_);
  Schedule(StarDefs::IntroSeconds, [this] { InitGridStar(); });
  // The board is still empty here, so this record holds no stars; LoadDataGame takes that as the
  // sign to deal a new board. isOver_ has to be false by now, or SaveData would skip the write.
  SaveData();
}

void StarManager::InitGridStar() {
  isComplete_ = false;
  const std::vector<StarColor> colors = ProduceStarCase(rng_);
  std::size_t i = 0;
  for (int r = 0; r < StarDefs::RowCount; ++r) {
    for (int c = 0; c < StarDefs::ColCount; ++c) {
      const StarId id = board_.Add({r, c}, colors[i++]);
      view_.StarDropped(id, board_.Find(id)->color, {r, c}, (r + c) * StarDefs::DropStepSeconds);
      moving_.insert(id);
    }
  }
  for (int d = 0; d < kDiagonals; ++d) {
    // One timer serves a whole diagonal and matches the delay given to the view: the star at (2,
    // 3) starts after 5 drop steps and lands DropFallSeconds later.
    Schedule(d * StarDefs::DropStepSeconds + StarDefs::DropFallSeconds,
             [this, d] { DiagonalLanded(d); });
  }
}

void StarManager::DiagonalLanded(int diagonal) {
  for (int r = 0; r < StarDefs::RowCount; ++r) {
    const int c = diagonal - r;
    // Rows that the diagonal misses give a column off the board: on diagonal 5, row 2 gives column
    // 3, but row 7 gives -2 and is skipped.
    if (c >= 0 && c < StarDefs::ColCount) moving_.erase(board_.At(r, c));
  }
  if (diagonal == 0) {
    for (int k = 0; k < StarDefs::LandingSoundCount; ++k) {
      Schedule(k * StarDefs::LandingSoundStep,
               [this] { view_.PlaySound(StarDefs::SoundLanding, StarDefs::ModuleStar); });
    }
  }
  if (diagonal == kDiagonals - 1) {
    SaveData();
    noTouch_ = false;
    isPlayScale_ = false;
    timeIndex_ = 0;
    isComplete_ = true;
    view_.TargetBlink();
  }
}

// ---- saved game ----

StarGameData StarManager::Record() const {
  StarGameData data;
  data.CurLevel = CurLevel_;
  data.CurScore = CurScore_;
  data.CurTarget = CurTarget_;
  data.HammerCount = HammerCount_;
  data.FreshCount = FreshCount_;
  data.MagicCount = MagicCount_;
  data.isFailed = isFailed_;
  if (IsUseHammer_ || IsUseMagic_) {
    data.ArmedProp = IsUseHammer_ ? StarPropType::HammerProp : StarPropType::MagicProp;
    data.ArmedPayment = armedPayment_;
  }
  for (const BlockStar& s : board_.Stars()) {
    data.StarData.push_back(StarInfo{s.Cell.Row, s.Cell.Col, s.color});
  }
  return data;
}

void StarManager::SaveData() {
  // A board whose stars are popping, or whose points are still flying to the score, or whose
  // level is ending, is not a state to continue from; the save follows once it has settled.
  if (popRunning_ || pendingTokens_ > 0 || isOver_) {
    // Once the level is over nothing is owed: the next level saves at its start, and a lost one
    // deletes the record.
    saveDeferred_ = !isOver_;
    return;
  }
  saveDeferred_ = false;
  store_.SaveGame(Record());
}

void StarManager::FlushDeferredSave() {
  // Called when a pop finishes and when the last token lands; whichever comes later does the
  // write.
  if (saveDeferred_ && !popRunning_ && pendingTokens_ == 0) SaveData();
}

void StarManager::LoadDataGame() {
  store_.SetLoad(false);
  std::optional<StarGameData> record = store_.LoadGame();
  if (!record) {
    engine::LogInfo("PopStar: no saved game to continue, a new game starts");
    startGame(false);
    return;
  }
  ResetBoardState();
  CurScore_ = record->CurScore;
  CurLevel_ = record->CurLevel;
  CurTarget_ = record->CurTarget;
  HammerCount_ = record->HammerCount;
  FreshCount_ = record->FreshCount;
  MagicCount_ = record->MagicCount;
  isFailed_ = record->isFailed;
  // The use was counted off before the save, so it is not taken again; with the payment restored,
  // DisarmProp can still give it back.
  IsUseHammer_ = record->ArmedProp == StarPropType::HammerProp;
  IsUseMagic_ = record->ArmedProp == StarPropType::MagicProp;
  armedPayment_ = record->ArmedPayment;
  view_.HammerTipShown(IsUseHammer_);
  view_.ColorTipShown(IsUseMagic_);
  if (!record->StarData.empty()) {
    for (const StarInfo& s : record->StarData) {
      const StarId id = board_.Add({s.GridX, s.GridY}, s.color);
      if (id != 0) view_.StarPlaced(id, s.color, {s.GridX, s.GridY});
    }
  } else {
    InitGridStar();
  }
  // These flags are set before adjustMatrix, which returns at once while isBeingDelete_ is true
  // and, on a settled board, may run GameEnd immediately; resetting them afterwards would undo the
  // end of the level.
  isBeingDelete_ = false;
  isComplete_ = true;
  lastScore_ = CurScore_;
  isOver_ = false;
  isGetHighest_ = false;
  view_.TargetReachedShown(false, false);
  isShowPass_ = false;
  gameState_ = GameState::Start;
  view_.TargetChanged(CurTarget_);
  // Settling first closes any hole a damaged file left; a played board has none and ends its
  // level at once when no group of two is left.
  adjustMatrix([this] { GameEnd(); });
}

void StarManager::RestartGame() {
  store_.DeleteGame();
  HammerCount_ = FreshCount_ = MagicCount_ = StarDefs::PropUsesPerGame;
  IsUseHammer_ = IsUseMagic_ = false;
  SelectStarNode_ = 0;
  view_.HammerTipShown(false);
  view_.ColorTipShown(false);
  view_.ColorPickerHidden();
  ResetBoardState();
  // Level, score and target are reset before UpdateView, since an old score compared with a target
  // of 0 could show the marker and play the level-up sound.
  CurTarget_ = 0;
  CurLevel_ = 1;
  CurScore_ = 0;
  isFailed_ = false;
  reviveOffered_ = false;
  UpdateView();
  startGame(false);
  AfterChange();
}

void StarManager::ContinueGame() {
  UpdateScore();
  // Saves again at once, so the game deleted at the loss can be continued once more.
  startGame(true);
}

void StarManager::OnReviveRewarded() {
  // Only the one offer revives: a stray or late answer never restarts a lost or running game.
  if (!reviveOffered_) return;
  reviveOffered_ = false;
  ContinueGame();
  AfterChange();
}

void StarManager::OnSkipRevive() {
  if (!reviveOffered_) return;
  reviveOffered_ = false;
  ShowCry();
}

void StarManager::ShowFail() {
  reviveOffered_ = true;
  view_.ShowRevive();
}

void StarManager::ShowCry() {
  view_.PlaySound(StarDefs::SoundLose, StarDefs::ModuleNumber);
  view_.ShowCry();
  Schedule(StarDefs::CrySeconds, [this] {
    view_.HideCry();
    view_.ShowFailPanel();
  });
}

// ---- purse and displays ----

int StarManager::GetCoinNum() const {
  return store_.CoinPurse().Coins();
}

void StarManager::UpdateCoin() {
  view_.CoinsChanged(GetCoinNum());
}

void StarManager::UpdateView() {
  view_.BestChanged(store_.GetStringAsInt(StarDefs::HighestScoreKey));
  view_.LevelChanged(CurLevel_);
  view_.TargetChanged(CurTarget_);
  view_.CoinsChanged(GetCoinNum());
  UpdatePropView();
  UpdateScore();
}

void StarManager::UpdatePropView() {
  view_.PropCountsChanged(HammerCount_, FreshCount_, MagicCount_);
}

}  // namespace gb
