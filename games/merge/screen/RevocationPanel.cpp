/*
 * Offers an undo for coins or for a watched advert, and closes once one is granted. Open spawns
 * the template, adds the component, stores the panel type and then wires the buttons. Both ways of
 * paying end in the manager, which is told to save before the panel goes. While enabled, the panel
 * listens for coin changes to keep the price's outline colour current.
 */
#include "games/merge/screen/RevocationPanel.h"

#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "games/merge/rules/CompoundDefs.h"
#include "games/merge/rules/CompoundManager.h"
#include "games/merge/screen/CompoundScene.h"
#include "games/merge/screen/ScreenParts.h"
#include "shell/GameServices.h"

namespace gb {
namespace {

// The analytics point of an undo paid with coins: game, "_Coin_", advert kind.
constexpr std::string_view kCoinPoint = "Compound_Coin_Revocation";

}  // namespace

RevocationPanel* RevocationPanel::Open(CompoundManager& manager, GameServices& shell,
                                       engine::Node& parent, int type) {
  engine::Node* root = SpawnCompoundTemplate("RevocationPanel", parent);
  if (root == nullptr) return nullptr;
  auto& panel = root->Add<RevocationPanel>(manager, shell);
  panel.Init(type);
  panel.Wire();
  SetText(*root, "Panel/BtnCoin/TxtBtnCoin/Text", std::to_string(CompoundDefs::RevocationPrice));
  PlayOpenMotion(*root);
  return &panel;
}

void RevocationPanel::Wire() {
  engine::Node& root = GetNode();
  OnClick(root, "Panel/BtnCoin", [this] { OnBuyClick(); });
  OnClick(root, "Panel/ADButton", [this] { OnFreeClick(); });
  OnClick(root, "Panel/BtnClose", [this] { OnCloseClick(); });
  // The count is checked once, as the panel opens. At zero or less only the advert button is
  // disabled; the coin button stays active.
  if (manager_.GetRevocationCount() <= 0) {
    if (engine::Button* ad = ButtonAt(root, "Panel/ADButton")) ad->SetInteractable(false);
  }
  SetGoldCoinColor();
}

// The flag keeps one registration per enabled period and pairs it with one removal. Recolouring
// after subscribing catches coin changes that happened while the panel was not listening.
void RevocationPanel::OnEnable() {
  if (listening_) return;
  EventManager::Inst().AddEvent(EventDefs::EventUpdateCoin, this,
                                &RevocationPanel::SetGoldCoinColor);
  listening_ = true;
  SetGoldCoinColor();
}

void RevocationPanel::OnDisable() {
  if (!listening_) return;
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateCoin, this,
                                   &RevocationPanel::SetGoldCoinColor);
  listening_ = false;
}

void RevocationPanel::SetGoldCoinColor() {
  engine::Node* price = GetNode().Find("Panel/BtnCoin/TxtBtnCoin");
  if (price == nullptr) return;
  const engine::Color outline = manager_.IsCoinShort() ? PriceOutlineShort : PriceOutline;
  for (const auto& child : price->Children()) {
    // Only labels whose node name starts with "Outline" are recoloured, so the price's other
    // children keep their colour.
    if (!child->Name().starts_with("Outline")) continue;
    if (auto* label = child->Get<engine::Label>()) label->SetColor(outline);
  }
}

void RevocationPanel::OnBuyClick() {
  // A refused purchase changes nothing here: no save, no analytics point, and the panel stays
  // open.
  if (!manager_.BuyRevocationWithCoins()) return;
  // A paid undo must survive quitting: the board and the count it left are saved at once.
  manager_.SaveData();
  shell_.BuryPoint(kCoinPoint);
  ClosePanel();
}

void RevocationPanel::OnFreeClick() {
  // The callback keeps handles instead of this, because the panel may be closed before the advert
  // answers. The manager is held by plain reference, so the game's handle must be tested before it
  // is touched.
  const engine::NodeHandle self = GetNode().Handle();
  const engine::NodeHandle game = GameScene::RootHandle(GetNode());
  shell_.ShowRewardAd(AdType::Revocation, [self, game, &manager = manager_] {
    // The advert may answer on a later frame: the undo is granted as long as the game is there.
    if (!game) return;
    manager.OnRevocation(GetRewardType::RewardAD);
    manager.SaveData();
    if (engine::Node* node = self.Get()) node->Destroy();
  });
}

void RevocationPanel::OnCloseClick() {
  // The offer returns only through the close button; buying or watching an advert skips it.
  // ClosePanel comes last because it destroys the node that carries this component.
  if (PropType == 1) manager_.ShowPropPanel();
  ClosePanel();
}

void RevocationPanel::ClosePanel() {
  GetNode().Destroy();
}

}  // namespace gb
