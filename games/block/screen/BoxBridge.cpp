/*
 * Passes the block puzzle's requests to the advert manager, the shell's panels and the scene
 * loader, filling in the Tetris game type where one is needed. It keeps no state.
 */
#include "games/block/screen/BoxBridge.h"

#include "core/LogDebug.h"
#include "engine/scene/SceneManager.h"
#include "platform/bridge/AdManager.h"
#include "platform/promotion/CloseAdsWindowCtrl.h"
#include "shell/BackHome.h"
#include "shell/ComSetCtrl.h"
#include "shell/Util.h"

namespace gb::block {

void BoxBridge::ShowRewardAd(AdType type, std::function<void()> onReward) {
  AdManager::Inst().ShowRewardAd(AdGameType::Tetris, type, std::move(onReward));
}

void BoxBridge::ShowInsert() {
  AdManager::Inst().ShowInsert(GameType::Tetris);
}

void BoxBridge::ShowRank() {
  AdManager::Inst().ShowRank(GameType::Tetris);
}

void BoxBridge::PostScore(const std::string& score) {
  // stoi throws on text with no leading number and on values beyond int; both are logged and no
  // score is posted. Trailing text is ignored, so "120 x" would post 120.
  try {
    AdManager::Inst().PostScore(GameType::Tetris, std::stoi(score));
  } catch (...) {
    LogDebug::LogError("Tetris", "PostScore: not a score: " + score);
  }
}

void BoxBridge::BuryPoint(const std::string& text) {
  AdManager::Inst().BuryPoint(text);
}

void BoxBridge::GameStart() {
  AdManager::Inst().GameStart(GameType::Tetris);
}

void BoxBridge::GameEnd() {
  AdManager::Inst().GameEnd(GameType::Tetris);
}

void BoxBridge::ShowTip(std::string_view key) {
  Util::ShowTip(key);
}

void BoxBridge::ShowShop() {
  Util::ShowShop();
}

void BoxBridge::ShowSettings() {
  ComSetCtrl::Open(SetType::Game, GameType::Tetris);
}

void BoxBridge::ShowBackHome() {
  BackHome::Open(GameType::Tetris);
}

void BoxBridge::ShowCloseAds() {
  CloseAdsWindowCtrl::Show(true, {});
}

void BoxBridge::SwitchBgMusic(int emptyCells) {
  Util::SwitchBgMusic(emptyCells);
}

void BoxBridge::LoadHome() {
  engine::MainScenes().Load("Home");
}

}  // namespace gb::block
