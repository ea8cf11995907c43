/*
 * Settles a finished game and pays out its coins. Enable takes the result from the game-over
 * rules, shows score, best and purse, and hooks the buttons and bus events. The normal reward and
 * the advert bonus both go through AddCoins, which credits the purse at once and then lets coins
 * fly to the counter. shownCoins_ is the number on screen and inFlight_ the part of the purse that
 * has not landed yet; the handlers keep the two in step. Disable stops the timers and the looping
 * sound.
 */
#include "games/block/screen/SettleWindowCtrl.h"

#include "core/EventDefs.h"
#include "core/LogDebug.h"
#include "engine/scene/NodeTweens.h"
#include "engine/time/Scheduler.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/screen/BlockServices.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/CookieBlockStore.h"
#include "games/block/screen/UIDefs.h"
#include "games/block/screen/WindowMotion.h"
#include "persistence/CookieDefs.h"
#include "persistence/Purse.h"
#include "resources/SoundManager.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIEvents.h"

namespace gb {
namespace {

// Both overloads accept null, so a part missing from the window's layout is skipped. The second
// one switches the node that the component sits on.
void SetActive(engine::Node* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}
void SetActive(engine::Component* c, bool active) {
  if (c != nullptr) c->GetNode().SetActive(active);
}

// Coins start 0.01 seconds apart and fly for 0.3, so the last of 50 starts at 0.49 and lands at
// about 0.79 seconds.
constexpr double kCoinEverySeconds = 0.01;
constexpr double kCoinFlightSeconds = 0.3;

}  // namespace

SettleWindowCtrl* SettleWindowCtrl::Show() {
  return UIManager::Inst().OpenWindow<SettleWindowCtrl>(UIDefs::SettleWindow);
}

const ComponentPathTable* SettleWindowCtrl::ComponentPaths() const {
  using P = SettleWindowCtrl;
  static const auto table = ComponentPathTable::Of<P>({
      {&P::TxtTitle, "Panel/Title/TxtTitle"},
      {&P::TxtScore, "Panel/TxtScore"},
      {&P::TxtBest, "Panel/TxtBest"},
      {&P::GoRecord1, "Panel/GoRecord1"},
      {&P::GoRecord2, "Panel/GoRecord2"},
      {&P::TxtGoldCoin, "Panel/Coin/TxtGoldCoin"},
      {&P::ImgGoldCoin, "Panel/Coin/ImgGoldCoin"},
      {&P::BtnReceive, "Panel/BtnReceive"},
      {&P::TxtReceiveCoins, "Panel/BtnReceive/TxtCoins"},
      {&P::TxtReceive, "Panel/BtnReceive/TxtReceive"},
      {&P::BtnBonus, "Panel/BtnBonus"},
      {&P::TxtBonusCoins, "Panel/BtnBonus/TxtCoins"},
      {&P::ImgAds, "Panel/BtnBonus/ImgAds"},
      {&P::BtnRestart, "Panel/BtnRestart"},
      {&P::TxtRestart, "Panel/BtnRestart/TxtRestart"},
      {&P::BtnHome, "Panel/BtnHome"},
      {&P::BtnShop, "Panel/BtnShop"},
      {&P::BtnRank, "Panel/BtnRank"},
      {&P::BtnCloseAds, "Panel/BtnCloseAds"},
  });
  return &table;
}

void SettleWindowCtrl::Enable() {
  ++opening_;
  coins_.SetLayer(&GetNode());
  auto store = block::StoreOf(GetNode());
  // Settled once per opening and kept, because the receive button pays result_.coins later from
  // this same result.
  result_ = block::GameOverFlow(store).Settle();
  block::ServicesOf(GetNode()).ShowInsert();
  SetActive(GoRecord1, false);
  SetActive(GoRecord2, false);
  block::ServicesOf(GetNode()).SwitchBgMusic(100);
  const bool adsRemoved = block::StoreOf(GetNode()).HasKey(CookieDefs::CookieBuy);
  SetActive(BtnCloseAds, !adsRemoved);
  SetActive(ImgAds, !adsRemoved);

  block::SetText(TxtTitle, block::Text(StringKey::ResultScore));
  block::SetText(TxtScore, std::to_string(result_.score));
  // The badge was hidden above and appears just for a new record, shrinking from 1.2 to its normal
  // size in half a second. The scale is set each time because the last run left it at 1.
  if (result_.isRecord && GoRecord1 != nullptr) {
    GoRecord1->SetActive(true);
    GoRecord1->SetScale(1.2f);
    engine::RunTween(*GoRecord1, engine::ScaleTo(*GoRecord1, 1.0f, 0.5));
  }
  block::SetText(TxtBest, block::Text(StringKey::BEST) + std::to_string(result_.best));
  shownCoins_ = block::ServicesOf(GetNode()).CoinPurse().Coins();
  block::SetText(TxtGoldCoin, std::to_string(shownCoins_));
  block::SetText(TxtReceiveCoins, std::to_string(result_.coins));
  block::SetText(TxtReceive, block::Text(StringKey::ClickReceive));
  block::SetText(TxtBonusCoins, std::to_string(GameRewardCoin));
  block::SetText(TxtRestart, block::Text(StringKey::ChallengeAgain));
  // Restart stays hidden until the reward is received; OnClickReceive swaps the two buttons.
  SetActive(BtnReceive, true);
  SetActive(BtnBonus, true);
  SetActive(BtnRestart, false);
  SoundManager::Inst().PlaySound("Tetris", "firework", true);
  // Scores are posted just for a player with the login key and from 100 points on: 99 is not sent,
  // 100 is.
  if (block::StoreOf(GetNode()).HasKey(CookieDefs::CookieLogin) && result_.score >= 100) {
    block::ServicesOf(GetNode()).PostScore(result_.score);
  }
  HookButtons();
  listeners_.Clear();
  listeners_.Add(std::string(EventDefs::EventAdsReward), this, &SettleWindowCtrl::OnEventAdsReward);
  listeners_.Add(std::string(EventDefs::EventUpdateCoin), this,
                 &SettleWindowCtrl::OnEventUpdateCoin);
  listeners_.Add(std::string(EventDefs::EventBuySuccess), this,
                 &SettleWindowCtrl::OnEventBuySuccess);
  listeners_.Attach();
  block::PlayWindowIn(GetNode());
}

void SettleWindowCtrl::HookButtons() {
  UIEvents::AddButtonClickEvent(BtnReceive, [this] { OnClickReceive(); });
  UIEvents::AddButtonClickEvent(BtnBonus, [this] { OnClickBonus(); });
  UIEvents::AddButtonClickEvent(
      BtnRestart, [this] { OnClickRestart(); }, false);
  UIEvents::AddButtonClickEvent(BtnHome, [this] { OnClickHome(); });
  UIEvents::AddButtonClickEvent(BtnShop, [this] { OnClickShop(); });
  UIEvents::AddButtonClickEvent(BtnRank, [this] { OnClickRank(); });
  UIEvents::AddButtonClickEvent(BtnCloseAds,
                                [this] { block::ServicesOf(GetNode()).ShowCloseAds(); });
}

void SettleWindowCtrl::Disable() {
  for (engine::Button* b :
       {BtnReceive, BtnBonus, BtnRestart, BtnHome, BtnShop, BtnRank, BtnCloseAds}) {
    if (b != nullptr) UIEvents::RemoveButtonClickEvent(b);
  }
  listeners_.Clear();
  // Coins that have not started yet are dropped. Nothing is lost, as AddCoins has already put the
  // full amount into the purse; the next Enable reads the total from there.
  engine::MainScheduler().CancelOwner(this);
  inFlight_ = 0;
  SoundManager::Inst().StopSound("firework");
}

void SettleWindowCtrl::AddCoins(int n, engine::Vec2 from) {
  SoundManager::Inst().PlaySound("Tetris", "get_gold");
  // Stored at once: the flight only shows them arriving.
  inFlight_ += n;
  block::ServicesOf(GetNode()).CoinPurse().Add(n);
  if (ImgGoldCoin == nullptr) return;
  // The icon's origin is converted into this window's coordinates, because the coins move on the
  // layer set to this node.
  const engine::Vec2 to = GetNode().DesignToLocal(ImgGoldCoin->LocalToDesign({0, 0}));
  for (int k = 0; k < n; ++k) {
    // Owned by this window, so Disable can cancel the starts that are still waiting.
    engine::MainScheduler().After(kCoinEverySeconds * k, this, [this, from, to] {
      engine::Node* coin = coins_.Take(from);
      if (coin == nullptr) return;
      engine::RunTween(*coin, engine::tw::Sequence({
                                  engine::MoveTo(*coin, to, kCoinFlightSeconds),
                                  engine::tw::Call([this, coin] {
                                    // Disable sets the count to zero, so a coin landing after that
                                    // must not push it below.
                                    if (inFlight_ > 0) --inFlight_;
                                    block::SetText(TxtGoldCoin, std::to_string(++shownCoins_));
                                    coins_.Give(coin);
                                  }),
                              }));
    });
  }
}

void SettleWindowCtrl::OnClickReceive() {
  // The button goes away before the payment, so the reward cannot be clicked again while the coins
  // fly.
  SetActive(BtnReceive, false);
  SetActive(BtnRestart, true);
  AddCoins(result_.coins, kReceiveFrom);
}

void SettleWindowCtrl::PayBonus(int opening) {
  // The advert callback and the reward event can both report one advert; the first pays and stores
  // the opening number, the second returns.
  if (bonusOpening_ == opening) return;
  bonusOpening_ = opening;
  LogDebug::Log("HideRepeatReceive");
  AddCoins(GameRewardCoin, kBonusFrom);
  SetActive(BtnBonus, false);
}

void SettleWindowCtrl::OnClickBonus() {
  // Read at the click and not remembered from Enable, so a purchase made while the window is open
  // counts at once.
  if (block::StoreOf(GetNode()).HasKey(CookieDefs::CookieBuy)) {
    PayBonus(opening_);
    return;
  }
  block::ServicesOf(GetNode()).ShowRewardAd(
      AdType::MultipleGoldCoin, [h = GetNode().Handle(), opening = opening_] {
        // The window may have gone by the time the advert ends; the lookup then gives null and
        // nothing is paid here.
        engine::Node* node = h.Get();
        if (auto* w = node != nullptr ? node->Get<SettleWindowCtrl>() : nullptr) {
          w->PayBonus(opening);
        }
      });
}

void SettleWindowCtrl::OnEventAdsReward(AdsType type) {
  if (type == AdsType::MultipleGoldCoin) PayBonus(opening_);
}

void SettleWindowCtrl::OnClickRestart() {
  SoundManager::Inst().PlaySound("Tetris", "start");
  // Closed before the event goes out, so the new game does not start under an open settlement
  // window.
  Close();
  EventManager::Inst().DispatchEvent(EventDefs::EventRestartGame);
}

void SettleWindowCtrl::OnClickHome() {
  block::ServicesOf(GetNode()).LoadHome();
}

void SettleWindowCtrl::OnClickShop() {
  block::ServicesOf(GetNode()).ShowShop();
}

void SettleWindowCtrl::OnClickRank() {
  block::ServicesOf(GetNode()).ShowRank();
}

void SettleWindowCtrl::OnEventUpdateCoin() {
  // Coins still flying are counted as they land.
  shownCoins_ = block::ServicesOf(GetNode()).CoinPurse().Coins() - inFlight_;
  block::SetText(TxtGoldCoin, std::to_string(shownCoins_));
}

void SettleWindowCtrl::OnEventBuySuccess() {
  // The advert icon and the ad removal button lose their purpose with the purchase; the bonus
  // button stays and now pays without an advert.
  SetActive(ImgAds, false);
  SetActive(BtnCloseAds, false);
}

}  // namespace gb
