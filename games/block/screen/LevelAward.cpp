#include "games/block/screen/LevelAward.h"

#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "engine/time/Scheduler.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/rules/BlockLevels.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/GamePageCtrl.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"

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
  engine::MainScheduler().CancelOwner(this);
}

void LevelAward::Reset() {
  engine::MainScheduler().CancelOwner(this);
  running_ = false;
  SetActive(page_.TransLevelTip2, false);
  SetActive(page_.TransReward, false);
  SetActive(page_.TransLiBaoOpen, false);
  if (engine::Node* box = page_.TransLiBao) {
    engine::MainTweens().KillOwner(box);
    box->SetPosition(kClosedBoxPos);
    box->SetScale(1.0f);
    box->SetActive(true);
  }
}

void LevelAward::Play(int curLevel, double nextLevelScore) {
  engine::Node* box = page_.TransLiBao;
  engine::Node* open = page_.TransLiBaoOpen;
  if (box == nullptr || open == nullptr) return;
  Reset();
  running_ = true;
  const int coins = LevelAwardCoins(curLevel);
  SetActive(page_.GoLiBaoEffect, false);
  engine::RunTween(*box, engine::tw::Parallel({
                             engine::ScaleTo(*box, 2.0f, 0.8),
                             engine::tw::Sequence({
                                 engine::MoveTo(*box, open->Position(), 0.5),
                                 engine::tw::Call([this, curLevel, nextLevelScore, coins] {
                                   Opened(curLevel, nextLevelScore, coins);
                                 }),
                             }),
                         }));
}

void LevelAward::Opened(int curLevel, double nextLevelScore, int coins) {
  if (page_.TransLiBao != nullptr) {
    engine::MainTweens().KillOwner(page_.TransLiBao);
    page_.TransLiBao->SetActive(false);
  }
  SetActive(page_.TransLiBaoOpen, false);
  SetActive(page_.TransLiBaoOpen, true);
  SetActive(page_.TransLevelTip2, true);
  SetActive(page_.TransReward, true);
  if (page_.TransReward != nullptr) SetText(page_.TransReward, "+" + std::to_string(coins));
  engine::MainScheduler().After(1.1 + 0.2, this, [this, curLevel, nextLevelScore, coins] {
    PayCoins(curLevel, nextLevelScore, coins);
  });
}

void LevelAward::PayCoins(int curLevel, double nextLevelScore, int coins) {
  // Stored before the flight: leaving the page while the coins fly loses none of them.
  const int shown = page_.TxtGoldCoin != nullptr ? ParseInt(page_.TxtGoldCoin->Text()) : 0;
  Cookie::SetString(CookieDefs::GameCoin, std::to_string(shown + coins));
  for (int k = 0; k < coins; ++k) FlyCoin(k);
  engine::MainScheduler().After(
      0.3, this, [this, curLevel, nextLevelScore] { Finish(curLevel, nextLevelScore); });
}

void LevelAward::FlyCoin(int k) {
  if (page_.TransLiBaoOpen == nullptr || page_.ImgGoldCoin == nullptr) return;
  engine::Node* coin = pool_.Take(page_.TransLiBaoOpen->WorldPosition());
  if (coin == nullptr) return;
  Rng& rng = MainRng();
  const engine::Vec2 jump{static_cast<float>(rng.Real(-100, 100)),
                          static_cast<float>(rng.Real(-100, 100))};
  const engine::Vec2 counter = page_.ImgGoldCoin->WorldPosition();
  engine::RunTween(*coin, engine::tw::Sequence({
                              engine::MoveBy(*coin, jump, 0.3, engine::Ease::OutQuad),
                              engine::tw::Delay(0.5 + 0.1 * k),
                              engine::MoveTo(*coin, counter, 0.2, engine::Ease::InQuad),
                              engine::tw::Call([this, coin] {
                                if (engine::Label* label = page_.TxtGoldCoin) {
                                  SetText(label, std::to_string(ParseInt(label->Text()) + 1));
                                }
                                pool_.Give(coin);
                              }),
                          }));
}

void LevelAward::Finish(int curLevel, double nextLevelScore) {
  Reset();
  EventManager::Inst().DispatchEvent(BlockEventDefs::EventUpdateLevel, curLevel, nextLevelScore);
}

}  // namespace gb::block
