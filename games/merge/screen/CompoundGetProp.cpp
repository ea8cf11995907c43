/*
 * Puts the undo offer over the board and ends it in one of two ways: on to the undo panel, or on
 * to the crying figure that closes the game. Enabling the component starts the countdown, whose
 * ticks write the seconds label while Update drains the ring from its own elapsed time. The skip
 * button and the expiry share one handler. Both ways out stop the countdown before they call the
 * manager and destroy the node last.
 */
#include "games/merge/screen/CompoundGetProp.h"

#include <string>

#include "engine/scene/Sprite.h"
#include "games/merge/rules/CompoundManager.h"
#include "games/merge/screen/ScreenParts.h"

namespace gb {

CompoundGetProp* CompoundGetProp::Open(CompoundManager& manager, ITimer& timer,
                                       engine::Node& parent) {
  engine::Node* root = SpawnCompoundTemplate("CompoundGetProp", parent);
  // Null means the template could not be made; no countdown runs then, so nothing will end the
  // game by itself.
  if (root == nullptr) return nullptr;
  auto& offer = root->Add<CompoundGetProp>(manager, timer);
  offer.Wire();
  PlayOpenMotion(*root);
  return &offer;
}

void CompoundGetProp::Wire() {
  engine::Node& root = GetNode();
  OnClick(root, "Panel/BtnUndo", [this] { ShowRevocationPanel(); });
  OnClick(root, "Panel/BtnSkip", [this] { OnClickSkip(); });
  ShowCount();
}

// A count of 2 shows "x2" and the plain icon; 0 or less hides both and shows AddUImg instead. It
// is read once, when the offer is wired.
void CompoundGetProp::ShowCount() {
  engine::Node& root = GetNode();
  const int count = manager_.GetRevocationCount();
  const bool left = count > 0;
  if (engine::Node* text = root.Find("Panel/BtnUndo/RevocationTxt")) {
    text->SetActive(left);
    if (left) SetText(root, "Panel/BtnUndo/RevocationTxt", "x" + std::to_string(count));
  }
  if (engine::Node* icon = root.Find("Panel/BtnUndo/AddUImg")) icon->SetActive(!left);
  if (engine::Node* icon = root.Find("Panel/BtnUndo/Icon")) icon->SetActive(left);
}

void CompoundGetProp::OnEnable() {
  // The ring and the label keep separate clocks, so both restart here; enabling the offer again
  // gives the full time again.
  elapsed_ = 0;
  countdown_.Start([this](int seconds) { ShowSeconds(seconds); }, [this] { OnClickSkip(); });
}

void CompoundGetProp::OnDisable() {
  countdown_.Stop();
}

void CompoundGetProp::Update(double dt) {
  elapsed_ += dt;
  if (engine::Node* ring = GetNode().Find("Panel/ImgCountDown")) {
    if (auto* sprite = ring->Get<engine::Sprite>()) {
      sprite->SetFillAmount(PropOfferCountdown::RingFill(elapsed_));
    }
  }
}

void CompoundGetProp::ShowSeconds(int seconds) {
  SetText(GetNode(), "Panel/TxtCountDown", std::to_string(seconds));
}

void CompoundGetProp::ShowRevocationPanel() {
  // With nothing left the manager only answers with a tip; the offer stays so the game can end.
  if (manager_.GetRevocationCount() <= 0) {
    manager_.ShowRevocationPanel(1);
    return;
  }
  // Stopped before the undo panel opens, or the expiry could still bring up the crying figure
  // behind it.
  countdown_.Stop();
  manager_.ShowRevocationPanel(1);
  GetNode().Destroy();
}

void CompoundGetProp::OnClickSkip() {
  countdown_.Stop();
  manager_.ShowCry();
  // Destroying the node comes last because this component belongs to it.
  GetNode().Destroy();
}

}  // namespace gb
