/*
 * Builds the offer for one prop and turns its two buttons into calls on the rules: a watched
 * advert ends in UseProp, coins go through BuyProp. Open spawns the template, wires the clicks and
 * fills the texts through SetPropType, which also stores the type that both buttons act on later.
 * While enabled, the component repaints the price on each coin event. The panel ends by destroying
 * its own node.
 */
#include "games/star/screen/StarPopPanel.h"

#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "games/star/rules/StarDefs.h"
#include "games/star/rules/StarManager.h"
#include "games/star/screen/PopStarScene.h"
#include "games/star/screen/StarParts.h"
#include "resources/SoundManager.h"
#include "shell/GameServices.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

// The title and description are keys that SetPropType looks up with GetString, not text ready to
// show.
struct Offer {
  const char* picture;
  std::string_view title;
  std::string_view description;
  AdType advert;
  const char* coinPoint;  // analytics: game, "_Coin_", advert kind
};

// Magic leaves the switch and shares the final return, so a value outside the three cases also
// gets an offer.
Offer OfferOf(StarPropType type) {
  switch (type) {
    case StarPropType::HammerProp:
      return {"Hammer", StringKey::Hammer, StringKey::ItemTips1, AdType::Hammer,
              "PopStar_Coin_Hammer"};
    case StarPropType::FreshProp:
      return {"Fresh", StringKey::Refresh, StringKey::ItemTips2, AdType::Fresh,
              "PopStar_Coin_Fresh"};
    case StarPropType::MagicProp:
      break;
  }
  return {"Magic", StringKey::Magic, StringKey::ItemTips3, AdType::Magic, "PopStar_Coin_Magic"};
}

}  // namespace

// The caller doesn't own the returned panel: a finished purchase, an answered advert or a close
// destroys its node, so the pointer must not be kept across clicks.
StarPopPanel* StarPopPanel::Open(StarManager& manager, GameServices& shell, engine::Node& parent,
                                 StarPropType type) {
  engine::Node* root = SpawnStarTemplate("StarPopPanel", parent);
  if (root == nullptr) return nullptr;
  auto& panel = root->Add<StarPopPanel>(manager, shell);
  OnStarClick(*root, "Panel/FreeBtn", [&panel] { panel.OnFreeClick(); });
  OnStarClick(*root, "Panel/BtnCoin", [&panel] { panel.OnBuyClick(); });
  OnStarClick(*root, "Panel/BtnClose", [&panel] { panel.OnCloseClick(); });
  panel.SetPropType(type);
  PlayStarOpenMotion(*root);
  return &panel;
}

// The count of uses is read once here, so a later change shows only after another call. With 0
// uses the advert button is disabled, while the coin button is left as it is.
void StarPopPanel::SetPropType(StarPropType type) {
  CurType = type;
  engine::Node& root = GetNode();
  const Offer offer = OfferOf(type);
  if (engine::Node* image = root.Find("Panel/Disc/PropImage")) {
    image->Get<engine::Sprite>()->SetTexture(std::string("BuildOut/PopStar/Sprites/") +
                                             offer.picture);
  }
  SetLocalText(StarLabelAt(root, "Panel/TitleTxt"), StringDefs::GetString(offer.title));
  SetLocalText(StarLabelAt(root, "Panel/DesText"), StringDefs::GetString(offer.description));
  const int uses = manager_.PropCount(type);
  SetLocalText(StarLabelAt(root, "Panel/FreeTimeText"),
               StringDefs::GetString(StringKey::PropRemainTimes) + std::to_string(uses));
  if (engine::Node* free = root.Find("Panel/FreeBtn")) {
    free->Get<engine::Button>()->SetInteractable(uses >= 1);
  }
  SetGoldCoinColor();
}

// The flag keeps a repeated enable from registering twice. The repaint catches coin changes that
// came while the panel was not listening.
void StarPopPanel::OnEnable() {
  if (listening_) return;
  EventManager::Inst().AddEvent(EventDefs::EventUpdateCoin, this, &StarPopPanel::SetGoldCoinColor);
  listening_ = true;
  SetGoldCoinColor();
}

void StarPopPanel::OnDisable() {
  if (!listening_) return;
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateCoin, this,
                                   &StarPopPanel::SetGoldCoinColor);
  listening_ = false;
}

// The strict comparison matches OnBuyClick: a purse equal to the price is enough and keeps the
// normal outline.
void StarPopPanel::SetGoldCoinColor() {
  engine::Node* price = GetNode().Find("Panel/BtnCoin/TxtBtnCoin");
  if (price == nullptr) return;
  const bool shortOfCoins = manager_.GetCoinNum() < StarDefs::PropPrice;
  for (const auto& child : price->Children()) {
    if (!child->Name().starts_with("Outline")) continue;
    if (auto* label = child->Get<engine::Label>()) {
      label->SetColor(shortOfCoins ? PriceOutlineShort : PriceOutline);
    }
  }
}

// The callback holds handles and a copied type instead of the panel, which may be closed before
// the advert answers. The manager capture refers to the manager itself, not to the panel's member,
// so it doesn't depend on the panel.
void StarPopPanel::OnFreeClick() {
  SoundManager::Inst().PlayButton();
  const StarPropType type = CurType;
  const engine::NodeHandle self = GetNode().Handle();
  const engine::NodeHandle game = GameScene::RootHandle(GetNode());
  shell_.ShowRewardAd(OfferOf(type).advert, [self, game, type, &manager = manager_] {
    // The advert may answer on a later frame: the use is granted as long as the game is there.
    if (!game) return;
    manager.UseProp(type, GetRewardType::RewardAD);
    if (engine::Node* node = self.Get()) node->Destroy();
  });
}

void StarPopPanel::OnBuyClick() {
  if (manager_.GetCoinNum() < StarDefs::PropPrice) {
    manager_.BuyProp(CurType);  // shows the shortage tip
    return;
  }
  SoundManager::Inst().PlayButton();
  const StarPropType type = CurType;
  // A refused purchase leaves the panel open and records no analytics point.
  if (!manager_.BuyProp(type)) return;
  shell_.BuryPoint(OfferOf(type).coinPoint);
  GetNode().Destroy();
}

void StarPopPanel::OnCloseClick() {
  SoundManager::Inst().PlayButton();
  GetNode().Destroy();
}

}  // namespace gb
