/*
 * Fills the panel in two steps: OnOpen sets the fixed texts, the button and the sound, and
 * InitCoin supplies the amount.
 */
#include "shell/GetCoinPanel.h"

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "resources/SoundManager.h"
#include "shell/ShellLook.h"
#include "ui/localisation/StringKey.h"

namespace gb {

void GetCoinPanel::OnOpen() {
  if (auto* title = LabelAt("Content/Title")) look::SetKeyText(*title, StringKey::GetCoins);
  if (auto* ok = LabelAt("Content/Ok/Label")) look::SetKeyText(*ok, StringKey::Confirm);
  if (auto* ok = ButtonAt("Content/Ok")) {
    ok->onClick = [this] {
      SoundManager::Inst().PlayButton();
      ClosePanel();
    };
  }
  SoundManager::Inst().PlaySound("Tetris", "get_gold", false, -1);
}

// Records and shows the amount without touching the purse, so paying the coins is up to the
// caller. An amount of 50 reads "x50".
void GetCoinPanel::InitCoin(int Coin) {
  RewardCoin = Coin;
  if (auto* text = LabelAt("Content/CoinText"))
    look::SetPlainText(*text, "x" + std::to_string(Coin));
}

}  // namespace gb
