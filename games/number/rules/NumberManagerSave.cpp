// NumberManager: the screen lifecycle, new game, first-game guide, saving and continuing.
#include <string>

#include "engine/base/Log.h"
#include "games/number/rules/NumberManager.h"

namespace gb {

// ---- screen lifecycle ----

void NumberManager::Open() {
  isGetHighScore_ = false;
  view_.StopSound(NumberDefs::FireworkSound);
  view_.StopSound(NumberDefs::HomeMusic);
  // BestScore reads this key back as an integer, so a first run stores "0" before ShowDisplays
  // asks for it.
  if (!store_.HasKey(NumberDefs::HighestScoreKey)) {
    store_.SetString(NumberDefs::HighestScoreKey, "0");
  }
  // The order matters. initData may restore counts, which ShowDisplays then shows, and may also
  // restore the waiting block. A fresh block is made just when newBlockNode_ is still 0, otherwise
  // the restored one would be replaced.
  initData();
  ShowDisplays();
  if (newBlockNode_ == 0) generatenewBlockNode(-1);
  checkGuide();
}

void NumberManager::Close() {
  timers_.CancelAll();
}

void NumberManager::ShowDisplays() {
  view_.ScoreShown(CurScore_, BestScore());
  view_.GiftCountShown(CoinCount_);
  view_.PropCountsShown(FreshCount_, HammerCount_);
  view_.PurseChanged(Coins());
}

int NumberManager::BestScore() const {
  return store_.GetStringAsInt(NumberDefs::HighestScoreKey);
}

void NumberManager::OnUpdateLanguage() {
  view_.ScoreShown(CurScore_, BestScore());
}

// ---- new game ----

void NumberManager::RestartGame() {
  // Waits left from the old game go first, so none of them acts on the cleared board.
  timers_.CancelAll();
  isGetHighScore_ = false;
  view_.StopSound(NumberDefs::FireworkSound);
  points_.Reset();
  userCanOperate_ = true;
  isTouch_ = false;
  isSetBlock_ = false;
  isShowAnim_ = false;
  over_ = false;
  pendingFresh_.reset();
  tempSettlingBlockArr_.clear();
  tempUpgradeBlockArr_.clear();
  board_.Clear();
  // 0 means there is no waiting block; Open and Snapshot both test for it. The last line of this
  // method fills it again.
  newBlockNode_ = 0;
  view_.BoardCleared();
  IsUseHammer_ = false;
  isFreeHammer_ = false;
  view_.HammerArmed(false);
  view_.RemovePraise();
  CurScore_ = 0;
  CoinCount_ = 0;
  CandiesCount_ = 0;
  FreshCount_ = NumberDefs::PropUsesPerGame;
  HammerCount_ = NumberDefs::PropUsesPerGame;
  comboCount_ = 0;
  // The new game replaces the old one's record, so a later continue cannot bring it back.
  store_.DeleteGame();
  ShowDisplays();
  generatenewBlockNode(-1);
}

// ---- first-game guide ----

bool NumberManager::GuideRunning() const {
  return store_.GetString(NumberDefs::GuideKey) == "0";
}

// Each call hides the step on show, then shows the next. Starting from GuideStep_ 0, the first
// call shows step 0 and the second step 1. The third finds 2 and stores "1", which ends the guide
// and lets SaveData write records.
void NumberManager::checkGuide() {
  view_.ShowGuide(-1);
  if (!GuideRunning()) return;
  if (GuideStep_ > 1) {
    store_.SetString(NumberDefs::GuideKey, "1");
    return;
  }
  view_.ShowGuide(GuideStep_);
  ++GuideStep_;
}

// ---- saved game ----

NumberGameData NumberManager::Snapshot() const {
  NumberGameData d;
  d.FreshCount = FreshCount_;
  d.HammerCount = HammerCount_;
  d.CandiesCount = CandiesCount_;
  d.CoinCount = CoinCount_;
  d.CurScore = CurScore_;
  for (int r = 0; r < NumberDefs::RowCount; ++r) {
    for (int c = 0; c < NumberDefs::ColCount; ++c) {
      const Block& b = board_.At(r, c);
      if (!b.Empty()) d.GameInfo.push_back({r, c, b.isCoin, b.Point, -1});
    }
  }
  // The waiting block has no cell, so its row and column are -1 and its value is repeated as
  // NewPoint. A waiting 8 becomes {-1, -1, false, 8, 8}, while board blocks carry NewPoint -1.
  if (newBlockNode_ != 0) d.GameInfo.push_back({-1, -1, false, newBlockPoint_, newBlockPoint_});
  d.HighestPoint = points_.HighestPoint;
  d.HighestExponent = points_.HighestExponent;
  d.ReachHighestPointCount = points_.ReachHighestPointCount;
  return d;
}

void NumberManager::SaveData() {
  // Nothing is kept of the guided first game, nor of an empty board (an earlier record stays).
  if (GuideRunning() || board_.BoardEmpty() || over_) return;
  store_.SaveGame(Snapshot());
}

void NumberManager::initData() {
  if (!store_.IsLoadData()) {
    points_.Reset();
    return;
  }
  // The request to continue is used up before the record is read, so a failed load does not leave
  // it set.
  store_.SetLoad(false);
  const std::optional<NumberGameData> data = store_.LoadGame();
  if (!data) {
    engine::LogInfo("data is null");
    return;
  }
  RestoreFrom(*data);
}

// Blocks are added without clearing first, so the board must be empty. Ids are not saved: Put
// gives new ones, and the view must receive the same id to find the block later.
void NumberManager::RestoreFrom(const NumberGameData& data) {
  FreshCount_ = data.FreshCount;
  HammerCount_ = data.HammerCount;
  CandiesCount_ = data.CandiesCount;
  CoinCount_ = data.CoinCount;
  CurScore_ = data.CurScore;
  points_.HighestPoint = data.HighestPoint;
  points_.HighestExponent = data.HighestExponent;
  points_.ReachHighestPointCount = data.ReachHighestPointCount;
  for (const NumberBlockInfo& e : data.GameInfo) {
    if (e.NewPoint != -1) {
      generatenewBlockNode(e.NewPoint);
      continue;
    }
    const NumberCell at{e.Row, e.Col};
    const BlockId id = board_.Put(at, e.Point, e.isCoin);
    view_.BlockCreated(id, at, e.Point, e.isCoin);
  }
}

}  // namespace gb
