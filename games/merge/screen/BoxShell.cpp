/*
 * Forwards each request of the merge screen to the shell's shared panels or to the AdManager
 * singleton, filling in the Compound game type where the callee needs one. It holds no state, so
 * its calls depend on no order among themselves.
 */
#include "games/merge/screen/BoxShell.h"

#include "platform/bridge/AdManager.h"
#include "shell/BackHome.h"
#include "shell/ComSetCtrl.h"
#include "shell/CommTip.h"
#include "shell/CommonFailPanel.h"
#include "shell/Util.h"

namespace gb {

void BoxShell::ShowTip(const std::string& text, engine::Node& parent) {
  CommTip::ShowPanel(text, &parent);
}

void BoxShell::ShowFailPanel() {
  // The shared panel reads the score and pays coins through the hooks the screen registered.
  CommonFailPanel::Open(GameType::Compound);
}

void BoxShell::ShowShop() {
  Util::ShowShop();
}

void BoxShell::ShowSettings() {
  // SetType::Game opens the settings in their in-game form.
  ComSetCtrl::Open(SetType::Game, GameType::Compound);
}

void BoxShell::ShowBackHome() {
  BackHome::Open(GameType::Compound);
}

void BoxShell::ShowRank() {
  AdManager::Inst().ShowRank(GameType::Compound);
}

// Adverts use their own enum, AdGameType, unlike the ranking and the start and end calls. The
// callback is handed over whole, and nothing here runs it.
void BoxShell::ShowRewardAd(AdType type, std::function<void()> onReward) {
  AdManager::Inst().ShowRewardAd(AdGameType::Compound, type, std::move(onReward));
}

void BoxShell::BuryPoint(std::string_view point) {
  AdManager::Inst().BuryPoint(point);
}

void BoxShell::GameStart() {
  AdManager::Inst().GameStart(GameType::Compound);
}

void BoxShell::GameEnd() {
  AdManager::Inst().GameEnd(GameType::Compound);
}

}  // namespace gb
