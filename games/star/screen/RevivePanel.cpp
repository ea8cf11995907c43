/*
 * Opens the revival offer and answers its two choices, an advert that revives or a skip. Both tell
 * the manager first and then destroy the panel's node.
 */
#include "games/star/screen/RevivePanel.h"

#include "games/star/rules/StarManager.h"
#include "games/star/screen/PopStarScene.h"
#include "games/star/screen/StarParts.h"
#include "resources/SoundManager.h"
#include "shell/GameServices.h"

namespace gb {

RevivePanel* RevivePanel::Open(StarManager& manager, GameServices& shell, engine::Node& parent,
                               GameType type) {
  engine::Node* root = SpawnStarTemplate("RevivePanel", parent);
  if (root == nullptr) return nullptr;
  auto& panel = root->Add<RevivePanel>(manager, shell);
  panel.Init(type);
  OnStarClick(*root, "Panel/BtnRevive", [&panel] { panel.OnReViveClick(); });
  OnStarClick(*root, "Panel/BtnSkip", [&panel] { panel.OnSkipClick(); });
  // Its close button is the skip: the offer is the only way on besides the advert.
  OnStarClick(*root, "Panel/BtnClose", [&panel] { panel.OnSkipClick(); });
  PlayStarOpenMotion(*root);
  return &panel;
}

void RevivePanel::OnReViveClick() {
  if (gameType != GameType::PopStar) return;
  SoundManager::Inst().PlayButton();
  // The reward comes back through a callback, by when the panel or the whole screen may be gone.
  // Handles are captured instead of this, and a dead game root stops the callback before it uses
  // the manager.
  const engine::NodeHandle self = GetNode().Handle();
  const engine::NodeHandle game = GameScene::RootHandle(GetNode());
  shell_.ShowRewardAd(AdType::Revive, [self, game, &manager = manager_] {
    if (!game) return;
    manager.OnReviveRewarded();
    if (engine::Node* node = self.Get()) node->Destroy();
  });
}

void RevivePanel::OnSkipClick() {
  if (gameType != GameType::PopStar) return;
  SoundManager::Inst().PlayButton();
  // Destroy comes last, as it ends the node this component sits on.
  manager_.OnSkipRevive();
  GetNode().Destroy();
}

}  // namespace gb
