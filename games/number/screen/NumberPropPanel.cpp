/*
 * Offers one more use of a prop, either for watching an advert or for coins. Open must call
 * SetPropType before the panel is used, because both purchase paths read CurType. While enabled,
 * the panel listens for coin changes to keep the price colour current. The manager decides and
 * carries out the purchase or grant, and the panel closes once it succeeds.
 */
#include "games/number/screen/NumberPropPanel.h"

#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "games/number/rules/NumberManager.h"
#include "games/number/screen/NumberScene.h"
#include "games/number/screen/NumberTexts.h"
#include "games/number/screen/ScreenLookup.h"
#include "resources/SoundManager.h"
#include "shell/GameServices.h"
#include "ui/localisation/StringKey.h"

namespace gb {

NumberPropPanel* NumberPropPanel::Open(NumberManager& manager, GameServices& shell,
                                       engine::Node& parent, NumberPropType type) {
  engine::Node* root = SpawnNumberTemplate("PropPanel", parent);
  if (root == nullptr) return nullptr;
  auto& panel = root->Add<NumberPropPanel>(manager, shell);
  OnNumberClick(*root, "Panel/BtnClose", [&panel] { panel.Close(); });
  OnNumberClick(*root, "Panel/FreeBtn", [&panel] { panel.OnFreeClick(); });
  OnNumberClick(*root, "Panel/BtnCoin", [&panel] { panel.OnBuyClick(); });
  panel.SetPropType(type);
  PlayNumberOpenMotion(*root);
  return &panel;
}

void NumberPropPanel::SetPropType(NumberPropType type) {
  CurType = type;
  engine::Node& root = GetNode();
  const bool hammer = type == NumberPropType::HammerProp;
  if (engine::Node* icon = root.Find("Panel/Disc/Icon")) {
    icon->Get<engine::Sprite>()->SetTexture(hammer ? "BuildOut/Number/Sprites/Hammer"
                                                   : "BuildOut/Number/Sprites/Refresh");
  }
  SetNumberText(root, "Panel/Title", NumberText(hammer ? StringKey::Hammer : StringKey::Refresh));
  SetNumberText(root, "Panel/DesText",
                NumberText(hammer ? StringKey::HammerTips : StringKey::FreshTips));
  const int uses = manager_.UsesLeft(type);
  SetNumberText(root, "Panel/FreeTimeText",
                NumberText(StringKey::PropRemainTimes) + std::to_string(uses));
  SetNumberText(root, "Panel/FreeBtn/Label", NumberText(StringKey::Free));
  if (engine::Node* free = root.Find("Panel/FreeBtn")) {
    // At 0 uses the free button stops taking clicks and turns grey; the coin button is left as it
    // is.
    free->Get<engine::Button>()->SetInteractable(uses > 0);
    free->SetGrey(uses <= 0);
  }
  SetGoldCoinColor();
}

void NumberPropPanel::OnEnable() {
  // The flag keeps adding and removing in pairs, so a repeated enable does not register the
  // handler twice.
  if (listening_) return;
  EventManager::Inst().AddEvent(EventDefs::EventUpdateCoin, this,
                                &NumberPropPanel::SetGoldCoinColor);
  listening_ = true;
  // Coins may have changed while the panel was not listening, so the colour is brought up to date
  // at once.
  SetGoldCoinColor();
}

void NumberPropPanel::OnDisable() {
  if (!listening_) return;
  // The registration names this object, so it must be withdrawn before the panel goes; a later
  // coin event would otherwise call into a destroyed component.
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateCoin, this,
                                   &NumberPropPanel::SetGoldCoinColor);
  listening_ = false;
}

void NumberPropPanel::SetGoldCoinColor() {
  engine::Node* price = GetNode().Find("Panel/BtnCoin/TxtBtnCoin");
  if (price == nullptr) return;
  // Holding exactly the price counts as enough; the other colour starts one coin below it.
  const engine::Color outline =
      manager_.Coins() < NumberDefs::PropPrice ? PriceOutlineShort : PriceOutline;
  for (const auto& child : price->Children()) {
    // The outline is made of child labels whose names start with "Outline". Children with other
    // names keep their colour.
    if (!child->Name().starts_with("Outline")) continue;
    if (auto* label = child->Get<engine::Label>()) label->SetColor(outline);
  }
}

void NumberPropPanel::OnFreeClick() {
  SoundManager::Inst().PlayButton();
  // The callback takes copies of what it needs and not the panel itself, which may be closed
  // before the advert answers. In that case the use is still granted and self is simply empty.
  const engine::NodeHandle self = GetNode().Handle();
  const NumberPropType type = CurType;
  const AdType ad = type == NumberPropType::HammerProp ? AdType::Hammer : AdType::Fresh;
  const engine::NodeHandle game = GameScene::RootHandle(GetNode());
  shell_.ShowRewardAd(ad, [self, game, type, &manager = manager_] {
    // The advert may answer on a later frame: the use is granted as long as the game is there.
    if (!game) return;
    manager.UsePropByAdvert(type);
    if (engine::Node* node = self.Get()) node->Destroy();
  });
}

void NumberPropPanel::OnBuyClick() {
  // A refused purchase leaves the panel open, so the player can still choose the advert or close
  // it.
  if (manager_.BuyProp(CurType)) Close();
}

void NumberPropPanel::Close() {
  GetNode().Destroy();
}

}  // namespace gb
