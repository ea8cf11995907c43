/*
 * Keeps the single board item and the runtime that holds its rules. Show opens or reactivates the
 * item, and Init then builds the runtime once, adds the missing views and starts the board. Hiding
 * keeps the runtime for the next Show; destroying the item frees it.
 */
#include "games/block/screen/GameItemCtrl.h"

#include "core/EventDefs.h"
#include "games/block/screen/BlockRuntime.h"
#include "games/block/screen/EffectItemCtrl.h"
#include "games/block/screen/MapItemCtrl.h"
#include "games/block/screen/UIDefs.h"
#include "resources/SoundManager.h"
#include "ui/manager/UIRoot.h"

namespace gb {

// Defined here because the unique_ptr member needs the full BlockRuntime type, which the header
// only declares.
GameItemCtrl::GameItemCtrl() = default;

GameItemCtrl::~GameItemCtrl() = default;

void GameItemCtrl::Show() {
  if (GameCtrl == nullptr) {
    GameCtrl = UIManager::Inst().OpenItem<GameItemCtrl>(UIDefs::GameItem, UIRoot::GetGameAnchor());
    if (GameCtrl == nullptr) return;
  } else {
    GameCtrl->GetNode().SetActive(true);
  }
  GameCtrl->Init();
}

void GameItemCtrl::Hide() {
  if (GameCtrl != nullptr) GameCtrl->GetNode().SetActive(false);
}

void GameItemCtrl::Init() {
  if (!runtime_) {
    runtime_ = std::make_unique<block::BlockRuntime>(*this);
    listeners_.Add(std::string(EventDefs::EventRestartGame), this,
                   &GameItemCtrl::OnEventRestartGame);
    // If the item is inactive now, OnEnable attaches instead.
    if (IsActive()) listeners_.Attach();
  }
  engine::Node& node = GetNode();
  if (MapCtrl == nullptr) MapCtrl = MapItemCtrl::Show(&node);
  if (EffectCtrl == nullptr) EffectCtrl = EffectItemCtrl::Show(&node);
  // Runs last, once both views have been requested.
  runtime_->board.Init();
}

block::BlockBoard& GameItemCtrl::Board() {
  // No null check here, unlike the calls below: Init must have run, which HasBoard tells.
  return runtime_->board;
}

bool GameItemCtrl::IsEndNewGuide() const {
  return runtime_ != nullptr && runtime_->board.IsEndNewGuide();
}

void GameItemCtrl::refreshShape() {
  if (runtime_) runtime_->board.RefreshShape();
}

ShapeBlockItemCtrl* GameItemCtrl::BlockAt(block::Cell cell) const {
  return runtime_ ? runtime_->presenter.BlockAt(cell) : nullptr;
}

void GameItemCtrl::OnEnable() {
  if (runtime_) listeners_.Attach();
}

void GameItemCtrl::OnDisable() {
  listeners_.Detach();
  SoundManager::Inst().StopSound("tetrisBg");
}

void GameItemCtrl::OnDestroy() {
  // Listeners go first, so no restart event arrives while the runtime is torn down.
  listeners_.Clear();
  runtime_.reset();
  if (GameCtrl == this) GameCtrl = nullptr;
}

void GameItemCtrl::OnEventRestartGame() {
  if (runtime_) runtime_->board.ResetGame();
}

}  // namespace gb
