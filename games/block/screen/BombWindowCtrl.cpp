/*
 * Offers to bomb one shape, paid for with coins or with a reward ad. Both ways end in UseBomb,
 * which closes the window and sends EventUseBomb with the shape's id. Enable numbers each opening,
 * and that number lets UseBomb recognise a repeated or late ad report.
 */
#include "games/block/screen/BombWindowCtrl.h"

#include "core/EventDefs.h"
#include "core/LogDebug.h"
#include "games/block/rules/BlockDefs.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/rules/GameOverFlow.h"
#include "games/block/screen/BlockServices.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/CookieBlockStore.h"
#include "games/block/screen/UIDefs.h"
#include "games/block/screen/WindowMotion.h"
#include "persistence/CookieDefs.h"
#include "persistence/Purse.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIEvents.h"

namespace gb {

BombWindowCtrl* BombWindowCtrl::Show(int shapeId) {
  return UIManager::Inst().OpenWindow<BombWindowCtrl>(UIDefs::BombWindow, shapeId);
}

const ComponentPathTable* BombWindowCtrl::ComponentPaths() const {
  using P = BombWindowCtrl;
  static const auto table = ComponentPathTable::Of<P>({
      {&P::TxtTitle, "Panel/Title/TxtTitle"},
      {&P::TxtBomb, "Panel/TxtBomb"},
      {&P::BtnGoldCoin, "Panel/BtnGoldCoin"},
      {&P::TxtPrice, "Panel/BtnGoldCoin/TxtPrice"},
      {&P::TxtContinue, "Panel/BtnGoldCoin/TxtContinue"},
      {&P::ImgCoin, "Panel/BtnGoldCoin/ImgCoin"},
      {&P::BtnFree, "Panel/BtnFree"},
      {&P::TxtFree, "Panel/BtnFree/TxtFree"},
      {&P::BtnClose, "Panel/BtnClose"},
  });
  return &table;
}

void BombWindowCtrl::Enable(const std::any& arg) {
  const int* id = std::any_cast<int>(&arg);
  // The pointer form of any_cast gives null instead of throwing, so an empty or differently typed
  // argument leaves the id at 0.
  shapeId_ = id != nullptr ? *id : 0;
  ++opening_;
  // Without this key both buttons keep the state they already have.
  if (block::StoreOf(GetNode()).HasKey(CookieDefs::CookieBuy)) {
    if (BtnFree != nullptr) BtnFree->GetNode().SetActive(false);
    if (BtnGoldCoin != nullptr) BtnGoldCoin->GetNode().SetActive(true);
    // A short purse only greys the coin picture; the button still gets its handler, and
    // OnClickGoldCoin answers with a tip.
    const bool short_ = block::ServicesOf(GetNode()).CoinPurse().Coins() < block::kBombCoinPrice;
    if (ImgCoin != nullptr) ImgCoin->SetGrey(short_);
  }
  block::SetText(TxtFree, block::Text(StringKey::Free));
  block::SetText(TxtBomb, block::Text(StringKey::Bomb));
  block::SetText(TxtContinue, block::Text(StringKey::ContinueGame));
  block::SetText(TxtTitle, block::Text(StringKey::BombTitle));
  block::SetText(TxtPrice, std::to_string(block::kBombCoinPrice));
  UIEvents::AddButtonClickEvent(BtnGoldCoin, [this] { OnClickGoldCoin(); });
  UIEvents::AddButtonClickEvent(BtnFree, [this] { OnClickAdvert(); });
  UIEvents::AddButtonClickEvent(BtnClose, [this] { Close(); });
  // Cleared before adding, so opening the window again does not register the handler twice.
  listeners_.Clear();
  listeners_.Add(std::string(EventDefs::EventAdsReward), this, &BombWindowCtrl::OnEventAdsReward);
  listeners_.Attach();
  block::PlayWindowIn(GetNode());
}

void BombWindowCtrl::Disable() {
  for (engine::Button* b : {BtnGoldCoin, BtnFree, BtnClose}) {
    if (b != nullptr) UIEvents::RemoveButtonClickEvent(b);
  }
  listeners_.Clear();
}

void BombWindowCtrl::UseBomb(int shapeId, int opening) {
  // One ad can report through both its callback and the bus. For opening 3 the first report stores
  // 3 and goes on; the second finds 3 and stops here.
  if (usedOpening_ == opening) return;
  usedOpening_ = opening;
  // A report from opening 3 that arrives during opening 4 must not close the newer window, but its
  // event still goes out with the shape id it was given.
  if (opening == opening_ && GetNode().IsActiveSelf()) Close();
  EventManager::Inst().DispatchEvent(BlockEventDefs::EventUseBomb, shapeId);
}

void BombWindowCtrl::OnClickGoldCoin() {
  GameServices& services = block::ServicesOf(GetNode());
  auto store = block::StoreOf(GetNode());
  // The coins are taken before the bomb is used; on failure the window stays open, so the ad can
  // still be chosen.
  if (!block::GameOverFlow(store).TrySpendCoins(block::kBombCoinPrice)) {
    services.ShowTipKey(StringKey::GoldCoinNoEnough);
    return;
  }
  UseBomb(shapeId_, opening_);
}

void BombWindowCtrl::OnClickAdvert() {
  block::ServicesOf(GetNode()).ShowRewardAd(
      AdType::Bomb, [h = GetNode().Handle(), id = shapeId_, opening = opening_] {
        engine::Node* node = h.Get();
        if (auto* window = node != nullptr ? node->Get<BombWindowCtrl>() : nullptr) {
          window->UseBomb(id, opening);
        }
      });
}

void BombWindowCtrl::OnEventAdsReward(AdsType type) {
  // The bus event names only the kind of ad, so the current shape and opening are used.
  if (type != AdsType::Bomb) return;
  LogDebug::Log("OnEventAdsReward");
  UseBomb(shapeId_, opening_);
}

}  // namespace gb
