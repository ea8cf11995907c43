/*
 * Shows the result of a finished merge game and pays out its coins. Open spawns the template,
 * fills in the scores, then wires the buttons, whose handlers pay through the CompoundManager or
 * pass the request to the CompoundShell. Both are held by reference and must outlive the panel.
 * Claiming the free coins swaps the receive button for the restart button, and restarting ends the
 * panel.
 */
#include "games/merge/screen/FailPanel.h"

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "games/merge/rules/CompoundManager.h"
#include "games/merge/screen/CompoundScene.h"
#include "games/merge/screen/CompoundShell.h"
#include "games/merge/screen/ScreenParts.h"
#include "resources/SoundManager.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

constexpr std::string_view kFirework = "firework";

}  // namespace

// Integer division drops the remainder, so 1999 pays 1 and 99999 pays 99. From 100000 on the pay
// is a flat 100, and a zero score still pays 1.
int FailPanel::FreeCoins(int score) {
  if (score > 99999) return 100;
  if (score < 1000) return 1;
  return score / 1000;
}

FailPanel* FailPanel::Open(CompoundManager& manager, CompoundShell& shell, engine::Node& parent) {
  engine::Node* root = SpawnCompoundTemplate("FailPanel", parent);
  if (root == nullptr) return nullptr;
  auto& panel = root->Add<FailPanel>(manager, shell);
  panel.Fill();
  panel.Wire();
  PlayOpenMotion(*root);
  SoundManager::Inst().PlaySound("Tetris", kFirework, true);
  return &panel;
}

void FailPanel::Fill() {
  engine::Node& root = GetNode();
  const int score = manager_.GetCurScore();
  freeCoin_ = FreeCoins(score);
  SetText(root, "Panel/ScoreText", std::to_string(score));
  if (auto* best = LabelAt(root, "Panel/BestText")) {
    best->SetText(StringDefs::GetString(StringKey::BEST) + std::to_string(manager_.BestScore()));
    best->SetLanguage(StringDefs::CurrentLanguage());
  }
  SetText(root, "Panel/CoinRow/FreeCoinText", "x" + std::to_string(freeCoin_));
  // When isGetHigh is false the badge stays as the template has it; otherwise it starts at scale
  // 1.2 and shrinks to 1.0 in half a second.
  if (engine::Node* badge = root.Find("Panel/Badge"); badge != nullptr && manager_.isGetHigh()) {
    badge->SetActive(true);
    badge->SetScale(1.2f);
    engine::RunTween(*badge, engine::ScaleTo(*badge, 1.0f, 0.5, engine::Ease::OutQuad));
  }
}

void FailPanel::Wire() {
  engine::Node& root = GetNode();
  OnClick(root, "Panel/BtnReceive", [this] { OnReceiveClick(); });
  OnClick(root, "Panel/BtnAgain", [this] { OnAgainClick(); });
  OnClick(root, "Panel/BtnRestart", [this] { OnRestartClick(); });
  OnClick(root, "Panel/BtnHome", [this] {
    SoundManager::Inst().PlayButton();
    shell_.ShowBackHome();
  });
  OnClick(root, "Panel/BtnRank", [this] {
    SoundManager::Inst().PlayButton();
    shell_.ShowRank();
  });
  OnClick(root, "Panel/BtnShop", [this] {
    SoundManager::Inst().PlayButton();
    shell_.ShowShop();
  });
}

void FailPanel::OnReceiveClick() {
  SoundManager::Inst().PlayButton();
  engine::Node& root = GetNode();
  // The button is hidden before the coins are added, so one panel pays its free coins once.
  if (engine::Node* receive = root.Find("Panel/BtnReceive")) receive->SetActive(false);
  if (engine::Node* restart = root.Find("Panel/BtnRestart")) restart->SetActive(true);
  manager_.AddCoin(freeCoin_);
}

void FailPanel::OnAgainClick() {
  const engine::NodeHandle self = GetNode().Handle();
  // The callback may run after the panel is gone, so it captures a node handle instead of this and
  // asks for the scene again. The coins need only the scene; the button is touched only if the
  // panel still exists.
  shell_.ShowRewardAd(AdType::MultipleGoldCoin, [self] {
    CompoundScene* scene = CompoundScene::Inst();
    if (scene == nullptr) return;
    scene->Manager().AddCoin(AdCoin);
    if (engine::Node* panel = self.Get()) {
      if (engine::Node* again = panel->Find("Panel/BtnAgain")) again->SetActive(false);
    }
  });
}

void FailPanel::OnRestartClick() {
  SoundManager::Inst().PlayButton();
  SoundManager::Inst().StopSound(kFirework);
  manager_.RestartGame();
  GetNode().Destroy();
}

}  // namespace gb
