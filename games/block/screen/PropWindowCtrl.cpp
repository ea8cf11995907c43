/*
 * Sells one use of a prop for coins or an advert, and maps each prop to its advert, reward kind
 * and picture. Show opens the window and passes the data to Init, which fills the texts, chooses
 * the buttons and registers the listeners. The coin, advert and free routes all end in Grant,
 * which uses the opening number to pay once, closes the window and announces the prop on the bus.
 * Disable removes the button handlers and listeners again.
 */
#include "games/block/screen/PropWindowCtrl.h"

#include "core/EventDefs.h"
#include "games/block/rules/BlockDefs.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/rules/GameOverFlow.h"
#include "games/block/screen/BlockLook.h"
#include "games/block/screen/BlockServices.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/CookieBlockStore.h"
#include "games/block/screen/GameItemCtrl.h"
#include "games/block/screen/PropUseWindowCtrl.h"
#include "games/block/screen/RescueWindowCtrl.h"
#include "games/block/screen/UIDefs.h"
#include "games/block/screen/WindowMotion.h"
#include "persistence/CookieDefs.h"
#include "persistence/Purse.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIEvents.h"

namespace gb {
namespace block {

// Update, Remove and Add each have an advert; other types give None.
AdType PropAdType(PropType type) {
  switch (type) {
    case PropType::Update:
      return AdType::Fresh;
    case PropType::Remove:
      return AdType::Hammer;
    case PropType::Add:
      return AdType::Cube;
    default:
      return AdType::None;
  }
}

// isGame chooses between the PropHome and PropWindow kinds. Types other than Remove and Add count
// as an update, so Add gives PropHomeAdd in the game and PropWindowAdd otherwise.
AdsType PropRewardAdsType(PropType type, bool isGame) {
  switch (type) {
    case PropType::Remove:
      return isGame ? AdsType::PropHomeHammer : AdsType::PropWindowHammer;
    case PropType::Add:
      return isGame ? AdsType::PropHomeAdd : AdsType::PropWindowAdd;
    default:
      return isGame ? AdsType::PropHomeUpdate : AdsType::PropWindowUpdate;
  }
}

std::string_view PropIconSprite(PropType type) {
  switch (type) {
    case PropType::Remove:
      return "UI/icon_06";
    case PropType::Add:
      return "UI/icon_08";
    default:
      return "UI/icon_07";
  }
}

std::string_view AdTypeName(AdType type) {
  switch (type) {
    case AdType::Hammer:
      return "Hammer";
    case AdType::Fresh:
      return "Fresh";
    case AdType::Cube:
      return "Cube";
    case AdType::Candies:
      return "Candies";
    case AdType::Revive:
      return "Revive";
    case AdType::MultipleGoldCoin:
      return "MultipleGoldCoin";
    case AdType::Bomb:
      return "Bomb";
    case AdType::Magic:
      return "Magic";
    case AdType::Revocation:
      return "Revocation";
    case AdType::None:
      break;
  }
  // Reached by None and by a value that has no case above.
  return "None";
}

}  // namespace block

using block::PropAdType;
using block::PropIconSprite;
using block::PropRewardAdsType;

PropWindowCtrl* PropWindowCtrl::Show(const PropData& data) {
  auto* window = UIManager::Inst().OpenWindow<PropWindowCtrl>(UIDefs::PropWindow);
  if (window != nullptr) window->Init(data);
  return window;
}

const ComponentPathTable* PropWindowCtrl::ComponentPaths() const {
  using P = PropWindowCtrl;
  static const auto table = ComponentPathTable::Of<P>({
      {&P::TxtTitle, "Panel/Title/TxtTitle"},
      {&P::TxtName, "Panel/TxtName"},
      {&P::TxtDesc, "Panel/TxtDesc"},
      {&P::ImgProp, "Panel/ImgProp"},
      {&P::BtnGoldCoin, "Panel/BtnGoldCoin"},
      {&P::TxtPrice, "Panel/BtnGoldCoin/TxtPrice"},
      {&P::TxtContinue, "Panel/BtnGoldCoin/TxtContinue"},
      {&P::BtnFree, "Panel/BtnFree"},
      {&P::TxtFree, "Panel/BtnFree/TxtFree"},
      {&P::BtnBuyFree, "Panel/BtnBuyFree"},
      {&P::TxtBuyFree, "Panel/BtnBuyFree/TxtBuyFree"},
      {&P::BtnClose, "Panel/BtnClose"},
  });
  return &table;
}

void PropWindowCtrl::Init(const PropData& d) {
  data = d;
  // Each Init starts a new opening. An advert callback keeps the number it was started with, so
  // Grant can tell a late reward from one for the window as it stands now.
  ++opening_;
  // The presence of the key is what counts, not its value. With it, the single free button
  // replaces both the coin and the advert button.
  const bool adsRemoved = block::StoreOf(GetNode()).HasKey(CookieDefs::CookieBuy);
  if (BtnBuyFree != nullptr) BtnBuyFree->GetNode().SetActive(adsRemoved);
  if (BtnGoldCoin != nullptr) BtnGoldCoin->GetNode().SetActive(!adsRemoved);
  if (BtnFree != nullptr) BtnFree->GetNode().SetActive(!adsRemoved);
  // Called directly to colour the price for the present purse; after this the coin event keeps it
  // up to date.
  OnEventUpdateCoin();

  block::SetText(TxtContinue, block::Text(StringKey::ContinueGame));
  block::SetText(TxtFree, block::Text(StringKey::Free));
  block::SetText(TxtBuyFree, block::Text(StringKey::Free));
  block::SetText(TxtPrice, std::to_string(block::kPropCoinPrice));
  // The update texts are the default, and the two checks below replace them for Remove and Add.
  std::string_view title = StringKey::PropUpdateTitle, name = StringKey::Refresh;
  if (data.propType == PropType::Remove)
    title = StringKey::PropRemoveTitle, name = StringKey::Hammer;
  if (data.propType == PropType::Add) title = StringKey::PropAddTitle, name = StringKey::Cube;
  block::SetText(TxtTitle, block::Text(title));
  block::SetText(TxtName, block::Text(name));
  block::SetText(TxtDesc, block::Text(StringKey::PropRemainTimes) + std::to_string(data.Count()));
  if (ImgProp != nullptr) ImgProp->SetTexture(block::SpritePath(PropIconSprite(data.propType)));

  UIEvents::AddButtonClickEvent(BtnGoldCoin, [this] { OnClickGoldCoin(); });
  UIEvents::AddButtonClickEvent(BtnFree, [this] { OnClickAdvert(); });
  UIEvents::AddButtonClickEvent(BtnBuyFree, [this] { OnClickFree(); });
  UIEvents::AddButtonClickEvent(BtnClose, [this] { OnClickClose(); });
  // Init can run again on a window that was not disabled in between; clearing first keeps each
  // handler registered once.
  listeners_.Clear();
  listeners_.Add(std::string(EventDefs::EventAdsReward), this, &PropWindowCtrl::OnEventAdsReward);
  listeners_.Add(std::string(EventDefs::EventUpdateCoin), this, &PropWindowCtrl::OnEventUpdateCoin);
  listeners_.Attach();
  block::PlayWindowIn(GetNode());
}

void PropWindowCtrl::Disable() {
  for (engine::Button* b : {BtnGoldCoin, BtnFree, BtnBuyFree, BtnClose}) {
    if (b != nullptr) UIEvents::RemoveButtonClickEvent(b);
  }
  listeners_.Clear();
}

void PropWindowCtrl::OnEventUpdateCoin() {
  if (TxtPrice == nullptr) return;
  // Red means too few coins. Holding exactly the price is enough and keeps the normal colour.
  const bool short_ = block::ServicesOf(GetNode()).CoinPurse().Coins() < block::kPropCoinPrice;
  TxtPrice->SetColor(short_ ? engine::Color{255, 60, 60, 255} : engine::Color{190, 94, 0, 255});
}

AdsType PropWindowCtrl::RewardAdsType() const {
  return PropRewardAdsType(data.propType, data.IsGame);
}

void PropWindowCtrl::Grant(const PropData& paid, GetRewardType rewardType, int opening) {
  // One advert can be reported twice, by its own callback and by the reward event. Whichever comes
  // first stores the opening number, and the second stops here. grantedOpening_ starts at -1 while
  // Init counts from 1, so the first opening is not blocked.
  if (grantedOpening_ == opening) return;
  grantedOpening_ = opening;
  if (GameItemCtrl::GameCtrl != nullptr) GameItemCtrl::GameCtrl->refreshShape();
  // A reward for an earlier opening must not close the window that is open now. If opening 2 pays
  // out after Init has moved opening_ to 3, the prop is still granted but the window stays.
  if (opening == opening_ && GetNode().IsActiveSelf()) Close();
  EventManager::Inst().DispatchEvent(BlockEventDefs::EventPropTimes, paid.propType, rewardType);
  if (rewardType == GetRewardType::Coin) {
    // The name is built from the advert type: Remove maps to Hammer, which gives
    // "Tetris_Coin_Hammer".
    block::ServicesOf(GetNode()).BuryPoint(
        "Tetris_Coin_" + std::string(block::AdTypeName(PropAdType(paid.propType))));
  }
  // These two props still need a cell on the board, so the hint opens; an update needs no target.
  if (paid.propType == PropType::Remove || paid.propType == PropType::Add) {
    PropUseWindowCtrl::Show(paid.propType);
  }
}

void PropWindowCtrl::OnClickGoldCoin() {
  GameServices& services = block::ServicesOf(GetNode());
  auto store = block::StoreOf(GetNode());
  // The coins are taken before the grant. On failure a tip is shown and the window stays open, so
  // another way to pay can be chosen.
  if (!block::GameOverFlow(store).TrySpendCoins(block::kPropCoinPrice)) {
    services.ShowTipKey(StringKey::GoldCoinNoEnough);
    return;
  }
  Grant(data, GetRewardType::Coin, opening_);
}

void PropWindowCtrl::OnClickAdvert() {
  block::ServicesOf(GetNode()).ShowRewardAd(
      PropAdType(data.propType), [h = GetNode().Handle(), paid = data, opening = opening_] {
        engine::Node* node = h.Get();
        if (auto* window = node != nullptr ? node->Get<PropWindowCtrl>() : nullptr) {
          window->Grant(paid, GetRewardType::RewardAD, opening);
        }
      });
}

void PropWindowCtrl::OnClickFree() {
  // Uses the advert reward type although no advert runs, so no coin purchase is recorded.
  Grant(data, GetRewardType::RewardAD, opening_);
}

void PropWindowCtrl::OnEventAdsReward(AdsType type) {
  // Relies on the order of the AdsType values: kinds from Bomb upwards are not prop rewards and
  // are ignored here.
  if (static_cast<int>(type) >= static_cast<int>(AdsType::Bomb)) return;
  Grant(data, GetRewardType::RewardAD, opening_);
}

void PropWindowCtrl::OnClickClose() {
  Close();
  // Outside the game page, closing without buying leads back to the rescue window, which gets the
  // three remaining counts carried in data.
  if (!data.IsGame) {
    RescueWindowCtrl::Show(RescueData(data.UpdateTimes, data.RemoveTimes, data.AddTimes));
  }
}

}  // namespace gb
