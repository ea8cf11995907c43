/*
 * Plays a turn as a chain of timed steps. Shoot closes input and starts settleBlock; settleBlock
 * and combineBlock then lead to each other through timers, with upgradeBlock between them, until a
 * pass finds nothing to merge and EndTurn opens input again. The waits give the view time to show
 * changes the rules have already decided. The two lists of block ids tell the next pass where to
 * look for merges, and comboCount_ carries the number of passes to the score and the praise. A
 * shot that finds its column blocked leads to GameOver instead.
 */
#include "games/number/rules/NumberManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/base/Log.h"

namespace gb {
namespace {

constexpr int kLowest = NumberDefs::LowestRow;

// Takes 64 bits so that callers can multiply or add first; a result above the int range becomes
// its maximum and a negative one 0.
int ClampToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

}  // namespace

NumberManager::NumberManager(NumberView& view, NumberStore& store, ITimer& timer, Rng& rng)
    : view_(view), store_(store), rng_(rng), timers_(timer) {}

// ---- aiming and the shot ----

void NumberManager::OnTouchStart(int col) {
  if (!userCanOperate_ || newBlockNode_ == 0 || over_) return;
  col = std::clamp(col, 0, NumberDefs::ColCount - 1);
  isTouch_ = true;
  if (IsUseHammer_) return;  // an armed hammer keeps the waiting block where it is
  if (GuideRunning()) {
    // The guide lets the block go only to the column it points at.
    const int wanted = GuideStep_ == 1 ? 2 : (GuideStep_ == 2 ? 3 : -1);
    if (col != wanted) return;
    // Once the press was on column 3, the release may be over another column: GuideAllowsShot
    // accepts it and OnTouchEnd still shoots into column 3.
    if (GuideStep_ == 2) isGuideMove_ = true;
  }
  aimCol_ = col;
  view_.WaitingAimed(newBlockNode_, aimCol_);
}

void NumberManager::OnTouchMove(int col) {
  if (!userCanOperate_ || newBlockNode_ == 0 || !isTouch_ || IsUseHammer_ || over_) return;
  if (GuideRunning()) return;
  col = std::clamp(col, 0, NumberDefs::ColCount - 1);
  if (col == aimCol_) return;
  aimCol_ = col;
  view_.WaitingAimed(newBlockNode_, aimCol_);
}

void NumberManager::OnTouchEnd(int col) {
  if (!userCanOperate_ || newBlockNode_ == 0 || !isTouch_ || over_) return;
  col = std::clamp(col, 0, NumberDefs::ColCount - 1);
  if (GuideRunning()) {
    if (!GuideAllowsShot(col)) return;  // the touch stays marked
    col = GuideStep_ == 1 ? 2 : 3;
    timers_.After(NumberDefs::GuideNextSeconds, [this] { checkGuide(); });
  }
  Shoot(col);
}

void NumberManager::AimBy(int delta) {
  if (!userCanOperate_ || newBlockNode_ == 0 || over_ || IsUseHammer_ || GuideRunning()) return;
  const int col = std::clamp(aimCol_ + delta, 0, NumberDefs::ColCount - 1);
  if (col == aimCol_) return;
  aimCol_ = col;
  view_.WaitingAimed(newBlockNode_, aimCol_);
}

void NumberManager::ShootAimed() {
  if (!userCanOperate_ || newBlockNode_ == 0 || over_) return;
  // OnTouchEnd ignores a release without a press, so a key shot marks the touch itself.
  isTouch_ = true;
  OnTouchEnd(GuideRunning() ? (GuideStep_ == 1 ? 2 : 3) : aimCol_);
}

bool NumberManager::GuideAllowsShot(int col) {
  if (GuideStep_ == 1 && col == 2) return true;
  if (GuideStep_ == 2 && col == 3) return true;
  return GuideStep_ == 2 && isGuideMove_;
}

void NumberManager::Shoot(int col) {
  userCanOperate_ = false;
  isTouch_ = false;
  const NumberCell foot{kLowest, col};
  const Block& x = board_.At(foot);
  // The column is full down to the launcher and its last number differs, so the shot has nowhere
  // to go. newBlockNode_ is still set at this point, which lets GreyNext grey the waiting block
  // too.
  if (x.IsNumber() && x.Point != newBlockPoint_) {
    GameOver();
    return;
  }
  view_.PlaySound("Number", NumberDefs::ShootSound);
  comboCount_ = 0;
  const BlockId shot = newBlockNode_;
  // With 0 here, EndTurn knows that it has to create the next waiting block.
  newBlockNode_ = 0;
  if (!x.IsNumber()) {
    board_.Place({NumberDefs::LauncherRow, col}, Block{shot, newBlockPoint_, false});
    settleBlock(true, -1);
    return;
  }
  const int doubled = NumberDefs::Doubled(x.Point);
  // An equal number in the last row takes the shot in place: 8 onto 8 becomes 16 and scores 16.
  // The shot itself never enters the table.
  board_.SetPoint(foot, doubled);
  view_.WaitingJoined(shot, x.id, doubled);
  view_.PlaySound("Number", NumberDefs::CombineSound);
  showAddScore(doubled, foot);
  settleBlock(true, col);
}

// ---- settling and merging ----

void NumberManager::settleBlock(bool emission, int lastRow) {
  // The flag stays set until the timer fires, so a second call meanwhile cannot start another
  // chain.
  if (isSetBlock_) return;
  isSetBlock_ = true;
  tempSettlingBlockArr_.clear();
  const std::vector<SettleMove> moves = board_.Settle();
  for (const SettleMove& m : moves) tempSettlingBlockArr_.push_back(m.id);
  // lastRow is used as a column: the block joined at its foot did not move, yet its new value may
  // merge, so it is added by hand.
  if (lastRow != -1) tempSettlingBlockArr_.push_back(board_.At(kLowest, lastRow).id);
  if (moves.empty()) {
    timers_.After(NumberDefs::IdleSettleSeconds, [this] {
      isSetBlock_ = false;
      combineBlock();
    });
    return;
  }
  double longest = 0;
  for (const SettleMove& m : moves) {
    // A shot from row 7 to row 3 takes 4 * 0.05 = 0.2 seconds, so merging starts after 0.25.
    const double seconds = emission ? NumberDefs::EmissionSecondsPerRow * (m.fromRow - m.toRow)
                                    : NumberDefs::NormalMoveSeconds;
    longest = std::max(longest, seconds);
    const bool shot = emission && m.fromRow == NumberDefs::LauncherRow;
    view_.BlockMoved(m.id, {m.toRow, m.col}, seconds, shot);
    // The coin is collected as the block arrives, which is before the merge pass and so before the
    // turn is saved.
    if (m.claimCoin) timers_.After(seconds, [this, coin = m.coin] { getCoin(coin); });
  }
  timers_.After(longest + NumberDefs::SettleTailSeconds, [this] {
    isSetBlock_ = false;
    combineBlock();
  });
}

void NumberManager::combineBlock() {
  std::vector<NumberCell> examine;
  for (const std::vector<BlockId>* list : {&tempSettlingBlockArr_, &tempUpgradeBlockArr_}) {
    for (BlockId id : *list) {
      // A block that has left the board since it was listed is not found and drops out here.
      if (std::optional<NumberCell> at = board_.Find(id)) examine.push_back(*at);
    }
  }
  tempSettlingBlockArr_.clear();
  tempUpgradeBlockArr_.clear();
  MergePlan plan = PlanMergePass(board_, examine);
  if (plan.Empty()) {
    EndTurn();
    return;
  }
  ++comboCount_;
  for (const MergeMove& m : plan.moves) view_.BlockAbsorbing(m.id, m.to);
  // The plan is applied 0.25 seconds after it was made, so the board must not change meanwhile;
  // closed input holds off shots and hammer blows.
  timers_.After(NumberDefs::AbsorbSeconds + NumberDefs::AfterAbsorbSeconds,
                [this, plan = std::move(plan)] {
                  // Upgrading comes first, because it empties the cells that the settling step
                  // then closes.
                  upgradeBlock(plan);
                  settleBlock(false, -1);
                });
}

void NumberManager::upgradeBlock(const MergePlan& plan) {
  for (const Upgrade& u : PlanUpgrades(plan)) {
    points_.SetPoint(u.newPoint);
    // The value changes only if the cell still holds the planned block; the score below counts
    // either way.
    if (u.survives && board_.At(u.cell).id == u.id) {
      board_.SetPoint(u.cell, u.newPoint);
      view_.BlockUpgraded(u.id, u.newPoint);
      view_.PlaySound("Number", NumberDefs::CombineSound);
    }
    showAddScore(u.newPoint, u.cell);
    for (const NumberCell& c : u.removed) {
      const Block& b = board_.At(c);
      if (b.Empty()) continue;
      view_.BlockRemoved(b.id);
      board_.Remove(c);
    }
    tempUpgradeBlockArr_.push_back(u.id);
  }
}

void NumberManager::EndTurn() {
  // Two passes show effect 0, three show 1, and six or more show 4.
  if (comboCount_ >= 2) view_.ShowCombo(std::min(comboCount_ - 2, NumberDefs::PraiseCount - 1));
  // After a hammer blow the old waiting block is still there and is kept.
  if (newBlockNode_ == 0) generatenewBlockNode(GuidedPoint());
  if (comboCount_ >= 2) generateNewCoin();
  userCanOperate_ = true;
  // The record of a turn holds all of it: every pass's points and every coin collected.
  SaveData();
  // This has to follow the new block and the opened input, since refreshNewBlock does nothing
  // without both.
  if (pendingFresh_) {
    const GetRewardType pay = *pendingFresh_;
    pendingFresh_.reset();
    refreshNewBlock(pay, -1);
  }
}

void NumberManager::showAddScore(int point, NumberCell from) {
  // The third pass multiplies by 3, so a merge to 16 adds 48; a direct join and the first pass
  // count once.
  const int m = comboCount_ < 2 ? 1 : comboCount_;
  const int points = ClampToInt(std::int64_t{point} * m);
  // The points count at once; the popup only shows them flying to the score.
  CurScore_ = ClampToInt(std::int64_t{CurScore_} + points);
  int best = BestScore();
  if (best < CurScore_) {
    isGetHighScore_ = true;
    best = CurScore_;
    store_.SetString(NumberDefs::HighestScoreKey, std::to_string(best));
  }
  view_.ScorePopup(points, from, CurScore_, best);
}

// ---- the end of the game ----

void NumberManager::GameOver() {
  // Set first, so that a gift effect still running no longer opens its panel; its coins are paid
  // below.
  over_ = true;
  IsUseHammer_ = false;
  view_.HammerArmed(false);
  // The lost game is gone at once: leaving during the grey sequence must not bring it back.
  store_.DeleteGame();
  // A gift earned whose panel has not opened yet is paid now; the next game starts from 0.
  if (CoinCount_ >= NumberDefs::GiftCoins) AddCandiesCount(CoinCount_);
  std::vector<BlockId> order;
  for (int c = 0; c < NumberDefs::ColCount; ++c) {
    for (int r = 0; r < NumberDefs::TableRows; ++r) {
      if (!board_.At(r, c).Empty()) order.push_back(board_.At(r, c).id);
    }
  }
  GreyNext(std::move(order), 0);
}

void NumberManager::GreyNext(std::vector<BlockId> order, std::size_t next) {
  if (next >= order.size()) {
    // Once the last block of the board is grey, the waiting block follows and the figure cries.
    if (newBlockNode_ != 0) view_.BlockGreyed(newBlockNode_);
    view_.ShowCry();
    timers_.After(NumberDefs::CrySeconds, [this] {
      view_.HideCry();
      view_.RemovePraise();
      view_.ShowFailPanel();
    });
    return;
  }
  timers_.After(NumberDefs::GreyStepSeconds, [this, order = std::move(order), next]() mutable {
    // The id is read before the list moves on to the next step; twelve blocks take 1.2 seconds.
    view_.BlockGreyed(order[next]);
    GreyNext(std::move(order), next + 1);
  });
}

// ---- blocks and coins ----

int NumberManager::GuidedPoint() const {
  // The guide's second step shows equal numbers merging: its block is the number of the one the
  // first step put on the board, beside which it is shot.
  if (!GuideRunning() || board_.CountBlocks() != 1) return -1;
  // The first step shoots into column 2, and on an empty board that block rests in the top row.
  const Block& first = board_.At(0, 2);
  return first.IsNumber() ? first.Point : -1;
}

int NumberManager::WaitingPoint() const {
  // newBlockPoint_ keeps its old value after a shot, so the id decides whether a block waits.
  return newBlockNode_ != 0 ? newBlockPoint_ : 0;
}

void NumberManager::generatenewBlockNode(int point) {
  const int value = point == -1 ? points_.RandomPoint(rng_) : point;
  engine::LogInfo("RandomPoint->" + std::to_string(value));
  newBlockNode_ = board_.NewId();
  newBlockPoint_ = value;
  aimCol_ = NumberDefs::StartColumn;
  view_.WaitingCreated(newBlockNode_, aimCol_, value);
}

void NumberManager::generateNewCoin() {
  // No coin appears once the gift is full or while another lies on the board; a record with two
  // would be refused on loading.
  if (CoinCount_ > NumberDefs::GiftCoins - 1 || board_.CoinCell()) return;
  std::vector<NumberCell> CoinArr;
  for (int c = 0; c < NumberDefs::ColCount; ++c) {
    for (int r = 0; r < NumberDefs::RowCount; ++r) {
      // Only the first free cell from the top of a column qualifies, so the coin leaves no gap
      // above it; a full column offers none.
      if (board_.At(r, c).Empty()) {
        CoinArr.push_back({r, c});
        break;
      }
    }
  }
  if (CoinArr.empty()) return;
  const NumberCell at =
      CoinArr[static_cast<std::size_t>(rng_.Int(0, static_cast<int>(CoinArr.size())))];
  const BlockId id = board_.Put(at, 0, true);
  view_.BlockCreated(id, at, 0, true);
  SaveData();
}

void NumberManager::getCoin(BlockId coin) {
  view_.PlaySound("Number", NumberDefs::CoinSound);
  ++CoinCount_;
  view_.CoinCollected(coin, CoinCount_);
  if (CoinCount_ <= NumberDefs::GiftCoins - 1) return;
  // This keeps the prop and gift buttons shut until the gift panel is due, 0.5 + 0.5 + 1.0 = 2
  // seconds later.
  isShowAnim_ = true;
  timers_.After(NumberDefs::CoinFlightSeconds, [this] {
    view_.GiftEffect();
    timers_.After(NumberDefs::GiftMoveSeconds + NumberDefs::GiftWaitSeconds,
                  [this] { OpenGiftAfterEffect(); });
  });
}

void NumberManager::OpenGiftAfterEffect() {
  isShowAnim_ = false;
  if (!over_) view_.ShowGiftPanel();
}

}  // namespace gb
