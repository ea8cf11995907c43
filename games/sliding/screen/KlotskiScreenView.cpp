/*
 * Carries out what the rules ask to be shown or played: texts go to labels of the screen template,
 * sounds to the sound manager, and box requests to the shell services. Effects and panels are
 * spawned under the pop-up layer and remembered by handle, so one that has already gone is simply
 * not found. Showing a panel first closes the previous one of its kind. The panels need the
 * manager, so it must be attached before they can open.
 */
#include "games/sliding/screen/KlotskiScreenView.h"

#include <string>

#include "engine/scene/NodeTweens.h"
#include "games/sliding/rules/KlotskiDefs.h"
#include "games/sliding/screen/KlotskiParts.h"
#include "games/sliding/screen/KlotskiSelectPanel.h"
#include "games/sliding/screen/KlotskiSuccessPanel.h"
#include "games/sliding/screen/KlotskiText.h"
#include "resources/SoundManager.h"
#include "shell/GameServices.h"
#include "shell/ShellPanel.h"

namespace gb::klotski {

// The layers are held as references, which is why they are fetched with Required: it yields a node
// even when the template lacks one. The caption is written here because no rule event sets it.
KlotskiScreenView::KlotskiScreenView(engine::Node& screen, GameServices& shell)
    : screen_(screen),
      popLayer_(Required(screen, "PopLayer")),
      shell_(shell),
      tiles_(Required(screen, "Board/Cells"), Required(screen, "Board/Tiles")),
      guide_(Required(screen, "Board/Guide")) {
  RefreshTexts();
}

void KlotskiScreenView::BoardCreated(const KlotskiBoard& board) {
  tiles_.Build(board);
  const std::string n = std::to_string(board.Size());
  SetText(screen_, "Top/BtnSize/Title", n + "x" + n);
}

void KlotskiScreenView::TimeChanged(const std::string& text) {
  SetText(screen_, "TimeCard/TimeText", text);
}

void KlotskiScreenView::MovesChanged(int moves) {
  SetText(screen_, "MovesCard/MovesText", std::to_string(moves));
}

void KlotskiScreenView::StartButtonShown(bool shown) {
  if (engine::Node* start = screen_.Find("BtnStart")) start->SetActive(shown);
}

// Reads the button's own active flag, the one StartButtonShown sets. A missing button counts as
// hidden, so the start keys then do nothing.
bool KlotskiScreenView::StartButtonVisible() const {
  const engine::Node* start = screen_.Find("BtnStart");
  return start != nullptr && start->IsActiveSelf();
}

void KlotskiScreenView::RefreshTexts() {
  SetText(screen_, "MovesCard/Caption", Text("KlotskiMoves"));
}

void KlotskiScreenView::PlayNote(std::string_view name) {
  SoundManager::Inst().PlaySound("Compound", name);
}

void KlotskiScreenView::PlayButtonSound() {
  SoundManager::Inst().PlayButton();
}

void KlotskiScreenView::StopSound(std::string_view name) {
  SoundManager::Inst().StopSound(name);
}

// Growing and waiting run side by side, and the fade fills the last 0.6 seconds: with `seconds` =
// 2 it starts at 1.4 and the node goes at 2. `seconds` should be at least 0.6, or the delay turns
// negative.
engine::Node* KlotskiScreenView::ShowEffect(std::string_view name, double seconds) {
  engine::Node* effect = Spawn(name, popLayer_);
  if (effect == nullptr) return nullptr;
  // A burst: it grows out of the centre and fades, and is gone after `seconds` (if the rules
  // have not removed it first).
  effect->SetScale(0.4f);
  // The closing call captures a handle, not the pointer, because the node may have been destroyed
  // before the sequence gets there.
  const engine::NodeHandle handle = effect->Handle();
  engine::RunTween(
      *effect,
      engine::tw::Sequence(
          {engine::tw::Parallel({engine::ScaleTo(*effect, 1.1f, 0.6, engine::Ease::OutBack),
                                 engine::tw::Sequence({engine::tw::Delay(seconds - 0.6),
                                                       engine::FadeTo(*effect, 0.0f, 0.6)})}),
           engine::tw::Call([handle] {
             if (engine::Node* n = handle.Get()) n->Destroy();
           })}));
  return effect;
}

void KlotskiScreenView::ShowStartEffect() {
  ShowEffect("StartEffect", KlotskiDefs::EffectSeconds / 2);
}

void KlotskiScreenView::ShowSuccessEffect() {
  // Only one handle is kept, so an effect still showing must go first or it could no longer be
  // removed early.
  HideSuccessEffect();
  SoundManager::Inst().PlaySound("Tetris", KlotskiDefs::FireworkSound);
  if (engine::Node* effect = ShowEffect("SuccessEffect", KlotskiDefs::EffectSeconds)) {
    successEffect_ = effect->Handle();
  }
}

void KlotskiScreenView::HideSuccessEffect() {
  // If the effect has already run out and destroyed itself, the handle yields null and nothing
  // happens.
  if (engine::Node* effect = successEffect_.Get()) effect->Destroy();
  successEffect_ = {};
}

void KlotskiScreenView::ShowSelectPanel(int currentSize) {
  CloseSelectPanel();
  // The manager is built with a reference to this view, so it can only be attached afterwards;
  // until then there is nothing for a panel to report to.
  if (manager_ == nullptr) return;
  if (auto* panel = KlotskiSelectPanel::Open(*manager_, popLayer_, currentSize)) {
    select_ = panel->GetNode().Handle();
  }
}

void KlotskiScreenView::CloseSelectPanel() {
  if (engine::Node* panel = select_.Get()) panel->Destroy();
  select_ = {};
}

void KlotskiScreenView::ShowSuccessPanel(const KlotskiSuccess& result) {
  // Closing first also stops the old panel's looping sound. With no panel open it stops nothing,
  // so a firework begun by the success effect plays on.
  CloseSuccessPanel();
  if (manager_ == nullptr) return;
  if (auto* panel = KlotskiSuccessPanel::Open(*manager_, popLayer_, result)) {
    success_ = panel->GetNode().Handle();
  }
}

void KlotskiScreenView::CloseSuccessPanel() {
  // A looping sound never outlives its panel, however the panel goes.
  if (engine::Node* panel = success_.Get()) {
    SoundManager::Inst().StopSound(KlotskiDefs::FireworkSound);
    panel->Destroy();
  }
  // Cleared even when the panel went by other means, so no stale handle remains.
  success_ = {};
}

void KlotskiScreenView::ShowBackHome() {
  shell_.ShowBackHome();
}

void KlotskiScreenView::ShowRank() {
  shell_.ShowRank();
}

void KlotskiScreenView::ShowSettings() {
  shell_.ShowSettings();
}

void KlotskiScreenView::ShowInsert() {
  shell_.ShowInsert();
}

void KlotskiScreenView::PostScore(int score) {
  shell_.PostScore(score);
}

void KlotskiScreenView::LoadHome() {
  // The panel goes before the home screen loads, so that its looping sound does not carry over.
  CloseSuccessPanel();
  shell_.LoadHome();
}

// The scene ignores tile presses and holds the clock while this is true. It counts the box's
// panels as well as this game's two, so a new kind of panel that should pause play has to be added
// here.
bool KlotskiScreenView::BoardCovered() const {
  return ShellPanel::OpenCount() > 0 || SelectPanelOpen() || SuccessPanelOpen();
}

}  // namespace gb::klotski
