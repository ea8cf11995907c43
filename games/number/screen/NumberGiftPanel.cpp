/*
 * Shows the coins collected in the game and pays them out through the manager by one of three
 * buttons: plain claim, advert or close. Open builds the template, attaches the panel, wires the
 * buttons and fills the texts once. Payment belongs to the manager; the panel just asks for it and
 * destroys its own node.
 */
#include "games/number/screen/NumberGiftPanel.h"

#include <string>

#include "games/number/rules/NumberManager.h"
#include "games/number/screen/NumberScene.h"
#include "games/number/screen/NumberTexts.h"
#include "games/number/screen/ScreenLookup.h"
#include "resources/SoundManager.h"
#include "shell/GameServices.h"

namespace gb {

NumberGiftPanel* NumberGiftPanel::Open(NumberManager& manager, GameServices& shell,
                                       engine::Node& parent) {
  engine::Node* root = SpawnNumberTemplate("GiftPanel", parent);
  if (root == nullptr) return nullptr;
  auto& panel = root->Add<NumberGiftPanel>(manager, shell);
  OnNumberClick(*root, "Panel/BtnClose", [&panel] { panel.OnCloseClick(); });
  OnNumberClick(*root, "Panel/BtnClaim", [&panel] { panel.GetCoin(); });
  OnNumberClick(*root, "Panel/BtnAdvert", [&panel] { panel.GetFreeCoin(); });
  panel.InitView();
  PlayNumberOpenMotion(*root);
  return &panel;
}

void NumberGiftPanel::InitView() {
  engine::Node& root = GetNode();
  const int c = manager_.CoinCount();
  SetNumberText(root, "Panel/Title", NumberText("GiftTitle"));
  SetNumberText(root, "Panel/BtnClaim/CoinCountText", "+" + std::to_string(c));
  SetNumberText(root, "Panel/BtnAdvert/FreeCountText",
                "+" + std::to_string(c * NumberDefs::GiftAdvertFactor));
  // With 7 coins this reads "7/10" and the claim button "+7".
  SetNumberText(root, "Panel/NumberText", std::to_string(c) + "/10");
}

void NumberGiftPanel::GetCoin() {
  if (manager_.CoinCount() <= 0) {
    // The result is ignored: the call is made for its tip, and the panel stays open.
    manager_.CanClaimGift();  // the tip
    return;
  }
  manager_.GetCoin();
  GetNode().Destroy();
}

void NumberGiftPanel::GetFreeCoin() {
  if (!manager_.CanClaimGift()) return;
  SoundManager::Inst().PlayButton();
  const engine::NodeHandle self = GetNode().Handle();
  const engine::NodeHandle game = GameScene::RootHandle(GetNode());
  shell_.ShowRewardAd(AdType::Candies, [self, game, &manager = manager_] {
    // The advert may answer after the panel or the whole game has gone. The manager reference is
    // good while the game's root exists, so that is tested before anything else.
    if (!game) return;
    if (engine::Node* node = self.Get()) node->Destroy();
    manager.GetFreeCoinReward();
  });
}

void NumberGiftPanel::OnCloseClick() {
  manager_.CloseGiftPanel();
  GetNode().Destroy();
}

}  // namespace gb
