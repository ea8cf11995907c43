/*
 * Offers to continue a finished game for an advert, or at no cost once the ad removal is bought.
 * Enable starts a new opening and hooks the buttons and the reward event. Both the free button and
 * the event lead to Revive, which acts once per opening, closes the window and sends the free prop
 * event. Skipping goes on to the settlement.
 */
#include "games/block/screen/ReviveWindowCtrl.h"

#include "core/EventDefs.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/rules/GameOverFlow.h"
#include "games/block/screen/BlockServices.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/CookieBlockStore.h"
#include "games/block/screen/GameItemCtrl.h"
#include "games/block/screen/SettleWindowCtrl.h"
#include "games/block/screen/UIDefs.h"
#include "games/block/screen/WindowMotion.h"
#include "persistence/CookieDefs.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIEvents.h"

namespace gb {

ReviveWindowCtrl* ReviveWindowCtrl::Show() {
  return UIManager::Inst().OpenWindow<ReviveWindowCtrl>(UIDefs::ReviveWindow);
}

const ComponentPathTable* ReviveWindowCtrl::ComponentPaths() const {
  using P = ReviveWindowCtrl;
  static const auto table = ComponentPathTable::Of<P>({
      {&P::TxtTitle, "Panel/Title/TxtTitle"},
      {&P::BtnFree, "Panel/BtnFree"},
      {&P::TxtFree, "Panel/BtnFree/TxtFree"},
      {&P::ImgAds, "Panel/BtnFree/ImgAds"},
      {&P::BtnSkip, "Panel/BtnSkip"},
      {&P::TxtSkip, "Panel/BtnSkip/TxtSkip"},
  });
  return &table;
}

void ReviveWindowCtrl::Enable() {
  ++opening_;
  auto store = block::StoreOf(GetNode());
  // Reported when the window opens, not when the offer is accepted, so a skipped revive counts as
  // shown too.
  block::GameOverFlow(store).ReviveShown();
  // With the ad removal bought there is no advert to announce: the icon is hidden and the label
  // moves to its new place.
  if (block::StoreOf(GetNode()).HasKey(CookieDefs::CookieBuy)) {
    if (ImgAds != nullptr) ImgAds->SetActive(false);
    if (TxtFree != nullptr) TxtFree->GetNode().SetPosition({0, 6});
  }
  block::SetText(TxtTitle, block::Text(StringKey::ReviveTitle));
  block::SetText(TxtFree, block::Text(StringKey::Free));
  block::SetText(TxtSkip, block::Text(StringKey::Skip));
  UIEvents::AddButtonClickEvent(BtnFree, [this] { OnClickFree(); });
  UIEvents::AddButtonClickEvent(BtnSkip, [this] { OnClickSkip(); });
  // Clearing first avoids a double registration if the window is enabled again without a disable.
  listeners_.Clear();
  listeners_.Add(std::string(EventDefs::EventAdsReward), this, &ReviveWindowCtrl::OnEventAdsReward);
  listeners_.Attach();
  block::PlayWindowIn(GetNode());
}

void ReviveWindowCtrl::Disable() {
  for (engine::Button* b : {BtnFree, BtnSkip}) {
    if (b != nullptr) UIEvents::RemoveButtonClickEvent(b);
  }
  listeners_.Clear();
}

void ReviveWindowCtrl::Revive(int opening) {
  // The advert callback and the reward event can both report the same advert; the second one finds
  // its opening number already stored and stops.
  if (revivedOpening_ == opening) return;
  revivedOpening_ = opening;
  if (GameItemCtrl::GameCtrl != nullptr) GameItemCtrl::GameCtrl->refreshShape();
  // A callback from an earlier opening still revives, but does not close a window that has been
  // opened anew since.
  if (opening == opening_ && GetNode().IsActiveSelf()) Close();
  EventManager::Inst().DispatchEvent(BlockEventDefs::EventPropTimes, PropType::Free,
                                     GetRewardType::RewardAD);
}

void ReviveWindowCtrl::OnClickFree() {
  if (block::StoreOf(GetNode()).HasKey(CookieDefs::CookieBuy)) {
    Revive(opening_);
    return;
  }
  block::ServicesOf(GetNode()).ShowRewardAd(
      AdType::Revive, [h = GetNode().Handle(), opening = opening_] {
        engine::Node* node = h.Get();
        if (auto* w = node != nullptr ? node->Get<ReviveWindowCtrl>() : nullptr) {
          w->Revive(opening);
        }
      });
}

void ReviveWindowCtrl::OnEventAdsReward(AdsType type) {
  // Rewards of other kinds go out on the same event and are passed over.
  if (type == AdsType::Revive) Revive(opening_);
}

void ReviveWindowCtrl::OnClickSkip() {
  Close();
  SettleWindowCtrl::Show();
}

}  // namespace gb
