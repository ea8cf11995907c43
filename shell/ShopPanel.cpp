/*
 * Fills the shop's product rows from RewardCoin and keeps the shown balance in step with the
 * purse. A click on Buy goes to AdManager with a callback; when that runs, GrantProduct adds the
 * coins and opens the coins-received panel. The balance label is redrawn on EventUpdateCoin, which
 * the panel listens to only while enabled.
 */
#include "shell/ShopPanel.h"

#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "persistence/Cookie.h"
#include "persistence/Purse.h"
#include "platform/bridge/AdManager.h"
#include "resources/SoundManager.h"
#include "shell/ShellLook.h"
#include "shell/Util.h"
#include "ui/localisation/StringKey.h"

namespace gb {

void ShopPanel::OnOpen() {
  if (auto* title = LabelAt("Content/Title")) look::SetKeyText(*title, StringKey::ShopTitle);
  if (auto* close = ButtonAt("Content/Close")) {
    close->SetFocusRole(engine::FocusRole::First);
    // Replaces the plain close handler that ShellPanel::OnEnable set just before OnOpen, adding
    // the click sound.
    close->onClick = [this] {
      SoundManager::Inst().PlayButton();
      ClosePanel();
    };
  }
  // Row numbers are RewardCoin indices: Item2 shows 14400 and buys product 2.
  for (int i = 0; i < static_cast<int>(RewardCoin.size()); ++i) {
    const std::string item = "Content/Products/Item" + std::to_string(i);
    if (auto* amount = LabelAt(item + "/Amount")) {
      look::SetPlainText(*amount, std::to_string(RewardCoin[static_cast<std::size_t>(i)]));
    }
    if (auto* label = LabelAt(item + "/Buy/Label")) look::SetKeyText(*label, StringKey::Buy);
    if (auto* buy = ButtonAt(item + "/Buy")) {
      buy->SetFocusRole(engine::FocusRole::NotFirst);
      buy->onClick = [this, i] { OnBuyClick(i); };
    }
  }
}

void ShopPanel::OnEnable() {
  ShellPanel::OnEnable();
  EventManager::Inst().AddEvent(EventDefs::EventUpdateCoin, this, &ShopPanel::UpdateCoin);
  // Draws the balance at once, as no event may come until the purse next changes.
  UpdateCoin();
}

void ShopPanel::OnDisable() {
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateCoin, this, &ShopPanel::UpdateCoin);
  ShellPanel::OnDisable();
}

void ShopPanel::UpdateCoin() {
  if (auto* coins = LabelAt("Content/Balance/Count")) {
    look::SetPlainText(*coins, std::to_string(BoxPurse().Coins()));
  }
}

void ShopPanel::OnBuyClick(int Index) {
  SoundManager::Inst().PlayButton();
  // Captures the index but not the panel, so the callback stays valid after the shop is destroyed.
  AdManager::Inst().OnPurchase(Index, [Index] { GrantProduct(Index); });
}

void ShopPanel::GrantProduct(int Index) {
  // Valid indices are 0 to 3; -1 or 4 pays nothing and opens no panel.
  if (Index < 0 || Index >= static_cast<int>(RewardCoin.size())) return;
  const int coins = RewardCoin[static_cast<std::size_t>(Index)];
  BoxPurse().Add(coins);
  Util::ShowGetCoin(coins);
}

}  // namespace gb
