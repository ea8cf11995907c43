/*
 * Shows the final score for a moment and then moves on by itself. Enable fills the labels and
 * starts a timer owned by this window; when it fires, Next closes the window and lets the
 * game-over rules choose between revive and settlement. Disable cancels the timer.
 */
#include "games/block/screen/ScoreWindowCtrl.h"

#include "engine/time/Scheduler.h"
#include "games/block/rules/GameOverFlow.h"
#include "games/block/screen/BlockServices.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/CookieBlockStore.h"
#include "games/block/screen/ReviveWindowCtrl.h"
#include "games/block/screen/SettleWindowCtrl.h"
#include "games/block/screen/UIDefs.h"
#include "games/block/screen/WindowMotion.h"
#include "persistence/CookieDefs.h"
#include "resources/SoundManager.h"
#include "ui/localisation/StringKey.h"

namespace gb {

ScoreWindowCtrl* ScoreWindowCtrl::Show() {
  return UIManager::Inst().OpenWindow<ScoreWindowCtrl>(UIDefs::ScoreWindow);
}

const ComponentPathTable* ScoreWindowCtrl::ComponentPaths() const {
  static const auto table = ComponentPathTable::Of<ScoreWindowCtrl>({
      {&ScoreWindowCtrl::TxtNoSpace, "Panel/TxtNoSpace"},
      {&ScoreWindowCtrl::TxtTitle, "Panel/Title/TxtTitle"},
      {&ScoreWindowCtrl::TxtScore, "Panel/TxtScore"},
  });
  return &table;
}

void ScoreWindowCtrl::Enable() {
  block::SetText(TxtNoSpace, block::Text(StringKey::NoSpace));
  block::SetText(TxtTitle, block::Text(StringKey::GameOver));
  SoundManager::Inst().PlaySound("Tetris", "lose");
  block::SetText(TxtScore, block::StoreOf(GetNode()).GetString(CookieDefs::CookieScore));
  // Drops a timer left from an earlier enable, so Next runs once per showing, 2.7 seconds (3 *
  // 0.9) after the last one.
  engine::MainScheduler().CancelOwner(this);
  engine::MainScheduler().After(kShowSeconds, this, [this] { Next(); });
  block::PlayWindowIn(GetNode());
}

void ScoreWindowCtrl::Disable() {
  // If the window is closed early, this keeps the timer from opening the next window later.
  engine::MainScheduler().CancelOwner(this);
}

void ScoreWindowCtrl::Next() {
  Close();
  // GetNode() is still used after Close(), so closing must leave this object alive.
  auto store = block::StoreOf(GetNode());
  if (block::GameOverFlow(store).AfterScore() == block::AfterScoreWindow::Settle) {
    SettleWindowCtrl::Show();
  } else {
    ReviveWindowCtrl::Show();
  }
}

}  // namespace gb
