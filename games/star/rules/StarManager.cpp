#include "games/star/rules/StarManager.h"

#include <algorithm>
#include <utility>

namespace gb {
namespace {

// Praise effect by group size: 5-6 -> 0, 7-8 -> 1, 9-10 -> 2, 11-12 -> 3, 13 or more -> 4.
int PraiseEffect(int n) {
  return std::min((n - 5) / 2, 4);
}

}  // namespace

StarManager::StarManager(StarView& view, StarStore& store, ITimer& timer, Rng& rng)
    : view_(view),
      store_(store),
      timer_(timer),
      rng_(rng),
      tweens_(timer),
      praise_(timer),
      idle_(timer) {}

StarManager::~StarManager() = default;

void StarManager::Schedule(double seconds, std::function<void()> fn) {
  tweens_.After(seconds, [this, fn = std::move(fn)] {
    fn();
    AfterChange();
  });
}

void StarManager::AfterChange() {
  RefreshIdle();
  RefreshPreview();
}

bool StarManager::Ready() const {
  return gameState_ == GameState::Start && isComplete_ && !isOver_ && !isBeingDelete_ &&
         !isMoveStar_ && moving_.empty() && !blowPending_;
}

// ---- taps ----

void StarManager::TapCell(StarCell cell) {
  // The star's own handler: a tap on an empty cell or while any star moves never reaches the board.
  if (board_.At(cell) == 0 || GetStarMove()) return;
  OnTouchStar(cell.Row, cell.Col);
}

void StarManager::OnTouchStar(int Row, int Col) {
  noTouch_ = false;
  isPlayScale_ = false;
  timeIndex_ = 0;
  idle_.CancelAll();
  idleTimer_ = 0;
  StopHint();
  // The board must be settled before an armed prop gets the tap: a hammer on a star of a group
  // that is still popping would destroy that star twice.
  if (isBeingDelete_ || isMoveStar_ || blowPending_) {
    AfterChange();
    return;
  }
  const StarId id = board_.At(Row, Col);
  if (IsUseMagic_ || IsUseHammer_) {
    if (id != 0) {
      if (IsUseMagic_) {
        MagicTap(id);
      } else {
        HammerTap(id);
      }
    }
    AfterChange();
    return;
  }
  if (id == 0) return;
  // The same lone star tapped again pops nothing and is dropped.
  for (StarId s : selectedList_) {
    const BlockStar* live = board_.Find(s);
    if (live != nullptr && live->Cell == StarCell{Row, Col}) return;
  }
  selectedList_ = board_.FindGroup({Row, Col});
  DeleteDelay();
  AfterChange();
}

void StarManager::HoverCell(std::optional<StarCell> cell) {
  hover_ = cell;
  RefreshPreview();
}

void StarManager::RefreshPreview() {
  std::vector<StarId> group;
  if (hover_ && Ready() && !IsUseHammer_ && !IsUseMagic_) group = board_.FindGroup(*hover_);
  if (group.size() < 2) group.clear();
  if (group == previewShown_) return;
  previewShown_ = group;
  view_.GroupPreview(group, GroupScore(static_cast<int>(group.size())));
}

// ---- the pop ----

void StarManager::DeleteDelay() {
  const int n = static_cast<int>(selectedList_.size());
  if (n < 2) {
    PopFinished(n);
    return;
  }
  isBeingDelete_ = true;
  popRunning_ = true;
  for (StarId id : selectedList_) view_.StarMarked(id);
  PopNext(0);
}

void StarManager::PopNext(std::size_t k) {
  const std::size_t n = selectedList_.size();
  if (const BlockStar* star = board_.Find(selectedList_[k]); star != nullptr) {
    const BlockStar popped = *star;
    board_.Remove(popped.Id);
    view_.StarPopped(popped.Id, popped.color, popped.Cell);
    view_.PlaySound(StarDefs::SoundPop, StarDefs::ModuleStar);
    StartToken(popped.Cell, CalStarScore(static_cast<int>(k) + 2, 0), k + 1 == n);
  }
  // The wait follows every star, the last one included.
  Schedule(StarDefs::PopStepSeconds, [this, k, n] {
    if (k + 1 < n) {
      PopNext(k + 1);
    } else {
      PopFinished(static_cast<int>(n));
    }
  });
}

void StarManager::PopFinished(int n) {
  showCombo(n);
  isBeingDelete_ = false;
  popRunning_ = false;
  adjustMatrix([this] { GameEnd(); });
  FlushDeferredSave();
}

void StarManager::StartToken(StarCell cell, int value, bool lastOfGroup) {
  const int tokenId = ++nextToken_;
  ++pendingTokens_;
  view_.TokenStarted(tokenId, cell, value);
  Schedule(StarDefs::TokenSeconds,
           [this, tokenId, value, lastOfGroup] { TokenArrived(tokenId, value, lastOfGroup); });
}

void StarManager::TokenArrived(int tokenId, int value, bool lastOfGroup) {
  CurScore_ += value;
  --pendingTokens_;
  UpdateScore();
  view_.TokenArrived(tokenId);
  if (lastOfGroup) SaveData();
  if (pendingTokens_ == 0) {
    FlushDeferredSave();
    // A cleared board waits for its last points before it is judged.
    if (judgementWaiting_) checkPass();
  }
}

void StarManager::UpdateScore() {
  view_.ScoreChanged(CurScore_);
  if (store_.GetStringAsInt(StarDefs::HighestScoreKey) < CurScore_) {
    isGetHighest_ = true;
    store_.SetStringInt(StarDefs::HighestScoreKey, CurScore_);
    view_.BestChanged(CurScore_);
  }
  // Strictly greater for the marker; the level itself passes at equal.
  if (CurScore_ > CurTarget_ && !isShowPass_) {
    isShowPass_ = true;
    view_.TargetReachedShown(true, true);
    view_.PlaySound(StarDefs::SoundLevelUp, StarDefs::ModuleStar);
  }
}

void StarManager::showCombo(int n) {
  if (n <= 4 || isShowEffect_) return;
  isShowEffect_ = true;
  const int effect = PraiseEffect(n);
  view_.PlaySound(effect <= 1 ? StarDefs::SoundGood : StarDefs::SoundApplause,
                  StarDefs::ModuleStar);
  view_.PraiseShown(effect);
  praise_.After(StarDefs::PraiseSeconds, [this] {
    view_.PraiseHidden();
    isShowEffect_ = false;
  });
}

// ---- falling and closing ----

void StarManager::adjustMatrix(std::function<void()> endAction) {
  JustTotalNum_ = 0;
  JustCurNum_ = 0;
  if (isBeingDelete_) return;
  endAction_ = std::move(endAction);
  // Each star is moved once, to its final cell. (Moving a star twice in one step while only
  // remembering the second target would leave the step unfinished and the board deaf to taps.)
  const std::vector<StarMove> falls = board_.Fall();
  if (falls.empty()) {
    CloseColumnsStep();
    return;
  }
  for (const StarMove& m : falls) {
    ++JustTotalNum_;
    const double seconds =
        StarDefs::SecondsPerCell * (m.From.Row - m.To.Row) + StarDefs::BounceSeconds;
    view_.StarFell(m.Id, m.To, seconds);
    moving_.insert(m.Id);
    Schedule(seconds, [this, id = m.Id] {
      moving_.erase(id);
      ++JustCurNum_;
      checkNum(false);
    });
  }
}

void StarManager::checkNum(bool isLeft) {
  if (JustTotalNum_ != JustCurNum_) return;
  if (isLeft) {
    isMoveStar_ = false;
    auto action = std::move(endAction_);
    endAction_ = nullptr;
    if (action) action();
  } else {
    CloseColumnsStep();
  }
}

void StarManager::CloseColumnsStep() {
  const int before = JustTotalNum_;
  const std::vector<StarMove> slides = board_.CloseColumns();
  if (slides.empty()) {
    JustCurNum_ = JustTotalNum_ = before;
    checkNum(true);
    return;
  }
  isMoveStar_ = true;
  for (const StarMove& m : slides) {
    ++JustTotalNum_;
    const double seconds = StarDefs::SecondsPerCell * (m.From.Col - m.To.Col);
    view_.StarSlid(m.Id, m.To, seconds);
    moving_.insert(m.Id);
    Schedule(seconds, [this, id = m.Id] {
      moving_.erase(id);
      ++JustCurNum_;
      checkNum(true);
    });
  }
}

// ---- the end of a level ----

void StarManager::GameEnd() {
  if (!board_.IsEnded(leaveStarList_)) return;
  isOver_ = true;
  StopHint();
  isBeingDelete_ = true;  // taps stay ignored until the next level starts
  Schedule(0, [this] { RewardShow(); });
}

void StarManager::RewardShow() {
  const int n = static_cast<int>(leaveStarList_.size());
  view_.LeaveLabelsIn(n);
  if (n == 0) {
    Schedule(StarDefs::NoBonusHoldSeconds, [this] {
      view_.LeaveLabelsOut();
      Schedule(StarDefs::LabelSlideSeconds, [this] { JudgeWhenPointsIn(); });
    });
    return;
  }
  view_.LeaveStarsBlink(leaveStarList_);
  Schedule(StarDefs::LeaveBlinkSeconds, [this, n] { RemoveLeftStar(n - 1, 1); });
}

void StarManager::RemoveLeftStar(int index, int m) {
  // From the last entry to the first; an entry whose star is gone counts but does not wait.
  for (; index >= 0; --index, ++m) {
    const BlockStar* star = board_.Find(leaveStarList_[static_cast<std::size_t>(index)]);
    if (star == nullptr) continue;
    const BlockStar gone = *star;
    view_.StarPopped(gone.Id, gone.color, gone.Cell);
    view_.PlaySound(StarDefs::SoundPop, StarDefs::ModuleStar);
    view_.RewardLabelChanged(StarDefs::BonusPerStar * m);
    board_.Remove(gone.Id);
    Schedule(StarDefs::LeaveRemoveStep, [this, index, m] { RemoveLeftStar(index - 1, m + 1); });
    return;
  }
  AfterLeftStarsRemoved();
}

void StarManager::AfterLeftStarsRemoved() {
  Schedule(StarDefs::RewardPauseSeconds, [this] {
    view_.RewardLabelRaised();
    Schedule(StarDefs::RewardFlySeconds, [this] { BonusStep(1); });
  });
}

void StarManager::BonusStep(int i) {
  const int n = static_cast<int>(leaveStarList_.size());
  CurScore_ += StarDefs::BonusPerStar;
  UpdateScore();
  view_.RewardLabelChanged(StarDefs::BonusPerStar * (n - i));
  if (i < n) {
    Schedule(StarDefs::BonusStep, [this, i] { BonusStep(i + 1); });
    return;
  }
  Schedule(StarDefs::RewardPauseSeconds, [this] {
    view_.LeaveLabelsOut();
    Schedule(StarDefs::LabelSlideSeconds, [this] { JudgeWhenPointsIn(); });
  });
}

void StarManager::JudgeWhenPointsIn() {
  judgementWaiting_ = true;
  if (pendingTokens_ == 0) checkPass();
}

// ---- idle hint ----

void StarManager::RefreshIdle() {
  const bool counting = gameState_ != GameState::End && !noTouch_ && !isBeingDelete_ &&
                        !isMoveStar_ && !IsUseHammer_ && !IsUseMagic_ && !isPlayScale_;
  if (counting && idleTimer_ == 0) {
    idleSince_ = timer_.Now();
    idleTimer_ = idle_.After(std::max(0.0, StarDefs::IdleHintSeconds - timeIndex_), [this] {
      idleTimer_ = 0;
      timeIndex_ = 0;
      isPlayScale_ = true;
      ShowBlink();
    });
  } else if (!counting && idleTimer_ != 0) {
    // Paused, not reset: the time idle so far still counts once the board is calm again.
    timeIndex_ += timer_.Now() - idleSince_;
    idle_.Cancel(idleTimer_);
    idleTimer_ = 0;
  }
}

void StarManager::ShowBlink() {
  MoveList_ = board_.BiggestGroup();
  view_.HintShown(MoveList_);
}

void StarManager::StopHint() {
  view_.HintStopped();
}

}  // namespace gb
