/*
 * Plays level awards one at a time as a chain in which each step sets off the next: Start flies
 * the box, Opened shows the reward, PayCoins stores and launches the coins, and Finish announces
 * the level and takes the next award from waiting_. current_, running_ and paid_ describe the
 * award in progress. Reset can cut the chain at any point and uses them to tell which coins are
 * still owed.
 */
#include "games/block/screen/LevelAward.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "engine/time/Scheduler.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/rules/BlockLevels.h"
#include "games/block/screen/BlockServices.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/GamePageCtrl.h"
#include "persistence/CookieDefs.h"
#include "persistence/Purse.h"

namespace gb::block {
namespace {

void SetActive(engine::Node* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

int ParseInt(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (...) {
    return 0;
  }
}

}  // namespace

LevelAward::LevelAward(GamePageCtrl& page) : page_(page) {
  pool_.SetLayer(&page.GetNode());
}

LevelAward::~LevelAward() {
  // The delayed steps hold this, so none may remain scheduled once the object is gone.
  engine::MainScheduler().CancelOwner(this);
}

void LevelAward::Reset() {
  engine::MainScheduler().CancelOwner(this);
  // Worked out before the queue and the flags are cleared below. With 5 coins running unpaid and 8
  // waiting, 13 are stored; if the running award was already paid, only the 8 are.
  const bool unpaid = (running_ && !paid_) || !waiting_.empty();
  if (running_ && !paid_) Store(current_.coins);
  for (const Award& a : waiting_) Store(a.coins);
  waiting_.clear();
  if (unpaid && page_.TxtGoldCoin != nullptr) {
    // These coins do not fly, so nothing else would bring the counter up to date.
    SetText(page_.TxtGoldCoin, std::to_string(Purse().Coins()));
  }
  running_ = false;
  ResetLook();
}

void LevelAward::ResetLook() {
  SetActive(page_.TransLevelTip2, false);
  SetActive(page_.TransReward, false);
  SetActive(page_.TransLiBaoOpen, false);
  if (engine::Node* box = page_.TransLiBao) {
    // The tweens go before the box is put back: a flight still running would move it away again,
    // and its callback would carry on to Opened after a Reset.
    engine::MainTweens().KillOwner(box);
    box->SetPosition(kClosedBoxPos);
    box->SetScale(1.0f);
    box->SetActive(true);
  }
}

void LevelAward::Play(int curLevel, double nextLevelScore) {
  if (page_.TransLiBao == nullptr || page_.TransLiBaoOpen == nullptr) return;
  const Award award{curLevel, nextLevelScore, LevelAwardCoins(curLevel)};
  // Only one award can use the box at a time; Finish starts the waiting ones in the order they
  // came.
  if (running_) {
    waiting_.push_back(award);
    return;
  }
  Start(award);
}

void LevelAward::Start(const Award& award) {
  engine::Node* box = page_.TransLiBao;
  engine::Node* open = page_.TransLiBaoOpen;
  // Has to precede the new tween, because it kills whatever tweens the box has.
  ResetLook();
  current_ = award;
  running_ = true;
  paid_ = false;
  SetActive(page_.GoLiBaoEffect, false);
  engine::RunTween(*box, engine::tw::Parallel({
                             engine::ScaleTo(*box, 2.0f, 0.8),
                             engine::tw::Sequence({
                                 engine::MoveTo(*box, open->Position(), 0.5),
                                 engine::tw::Call([this] { Opened(); }),
                             }),
                         }));
}

// Reached 0.5 s into the flight, while the scaling to double size would run until 0.8 s; the rest
// of it is killed and the closed box hidden.
void LevelAward::Opened() {
  if (page_.TransLiBao != nullptr) {
    engine::MainTweens().KillOwner(page_.TransLiBao);
    page_.TransLiBao->SetActive(false);
  }
  SetActive(page_.TransLiBaoOpen, false);
  SetActive(page_.TransLiBaoOpen, true);
  SetActive(page_.TransLevelTip2, true);
  SetActive(page_.TransReward, true);
  if (page_.TransReward != nullptr)
    SetText(page_.TransReward, "+" + std::to_string(current_.coins));
  // Owned by this, so that Reset can cancel the payout and store the coins itself.
  engine::MainScheduler().After(1.1 + 0.2, this, [this] { PayCoins(); });
}

gb::Purse& LevelAward::Purse() const {
  return ServicesOf(page_.GetNode()).CoinPurse();
}

void LevelAward::Store(int coins) {
  // Added to the purse as stored: coins of an earlier award may still be flying to the counter.
  Purse().Add(coins);
}

void LevelAward::PayCoins() {
  // Stored before the flight: leaving the page while the coins fly loses none of them.
  Store(current_.coins);
  paid_ = true;
  for (int k = 0; k < current_.coins; ++k) FlyCoin(k);
  // Does not wait for the coins: they are still in the air when the look is reset and the next
  // award may start.
  engine::MainScheduler().After(0.3, this, [this] { Finish(); });
}

void LevelAward::FlyCoin(int k) {
  // Without these nodes only the flight is skipped; the coins are already in the purse.
  if (page_.TransLiBaoOpen == nullptr || page_.ImgGoldCoin == nullptr) return;
  engine::Node* coin = pool_.Take(page_.TransLiBaoOpen->WorldPosition());
  if (coin == nullptr) return;
  Rng& rng = MainRng();
  const engine::Vec2 jump{static_cast<float>(rng.Real(-100, 100)),
                          static_cast<float>(rng.Real(-100, 100))};
  const engine::Vec2 counter = page_.ImgGoldCoin->WorldPosition();
  // Coin k reaches the counter after 0.3 + 0.5 + 0.1k + 0.2 seconds, so the first lands at 1.0 s,
  // the next at 1.1 s, and they are counted one by one.
  engine::RunTween(*coin, engine::tw::Sequence({
                              engine::MoveBy(*coin, jump, 0.3, engine::Ease::OutQuad),
                              engine::tw::Delay(0.5 + 0.1 * k),
                              engine::MoveTo(*coin, counter, 0.2, engine::Ease::InQuad),
                              engine::tw::Call([this, coin] {
                                // One more on the counter, never past the purse itself.
                                if (engine::Label* label = page_.TxtGoldCoin) {
                                  const int shown = ParseInt(label->Text()) + 1;
                                  // With 105 in the purse, a label at 104 goes to 105 and stays
                                  // there for any further coin.
                                  SetText(label, std::to_string(std::min(shown, Purse().Coins())));
                                }
                                pool_.Give(coin);
                              }),
                          }));
}

void LevelAward::Finish() {
  running_ = false;
  ResetLook();
  // Sent before the next award starts, since Start overwrites current_.
  EventManager::Inst().DispatchEvent(BlockEventDefs::EventUpdateLevel, current_.level,
                                     current_.nextLevelScore);
  if (!waiting_.empty()) {
    // Copied, because pop_front destroys the element.
    const Award next = waiting_.front();
    waiting_.pop_front();
    Start(next);
  }
}

}  // namespace gb::block
