/*
 * Fills the panel shown after a solved board and forwards its three buttons to the manager. Open
 * spawns the window, stores the manager and the optional record mark, wires the buttons, and only
 * then calls Show, which reads the mark. Show starts the looping sound, writes the result texts
 * and decides whether the mark appears.
 */
#include "games/sliding/screen/KlotskiSuccessPanel.h"

#include <string>

#include "engine/scene/NodeTweens.h"
#include "games/sliding/rules/KlotskiDefs.h"
#include "games/sliding/rules/KlotskiManager.h"
#include "games/sliding/screen/KlotskiParts.h"
#include "games/sliding/screen/KlotskiText.h"
#include "resources/SoundManager.h"

namespace gb::klotski {

KlotskiSuccessPanel* KlotskiSuccessPanel::Open(KlotskiManager& manager, engine::Node& layer,
                                               const KlotskiSuccess& result) {
  engine::Node* window = Spawn(kTemplate, layer);
  if (window == nullptr) return nullptr;
  auto& panel = window->Add<KlotskiSuccessPanel>();
  panel.manager_ = &manager;
  // May be null when the template has no such node; Show then skips the record part.
  panel.NewImage = window->Find("Panel/NewImage");
  OnClick(*window, "Panel/BtnRank", [&panel] { panel.OnRankClick(); });
  OnClick(*window, "Panel/BtnHome", [&panel] { panel.OnHomeClick(); });
  OnClick(*window, "Panel/BtnRestart", [&panel] { panel.OnRestartClick(); });
  panel.Show(result);
  PlayOpenMotion(*window);
  return &panel;
}

void KlotskiSuccessPanel::Show(const KlotskiSuccess& result) {
  SoundManager::Inst().PlaySound("Tetris", KlotskiDefs::FireworkSound, true);
  engine::Node& window = GetNode();
  SetText(window, "Panel/Title", Text("KlotskiSolved"));
  // The board is square, so one number gives both sides: size 4 reads "4x4".
  SetText(window, "Panel/ModeTxt", std::to_string(result.Size) + "x" + std::to_string(result.Size));
  SetText(window, "Panel/TimeTxt", result.TimeTxt);
  SetText(window, "Panel/BestTxt", result.BestTxt);
  if (NewImage == nullptr) return;
  // Set in both cases, so the mark is hidden for an ordinary result whatever the template's
  // default.
  NewImage->SetActive(result.IsNewRecord);
  if (!result.IsNewRecord) return;
  SetText(*NewImage, "Text", Text("KlotskiNewRecord"));
  // The mark lands with a small bounce once the panel has opened.
  NewImage->SetScale(1.3f);
  // OutBack overshoots its end value, so the mark shrinks from 1.3 to slightly under 1.0 and then
  // settles at 1.0.
  engine::RunTween(*NewImage, engine::ScaleTo(*NewImage, 1.0f, 0.5, engine::Ease::OutBack));
}

void KlotskiSuccessPanel::OnRankClick() {
  manager_->OnSuccessRankClick();
}

void KlotskiSuccessPanel::OnHomeClick() {
  manager_->OnSuccessHomeClick();
}

void KlotskiSuccessPanel::OnRestartClick() {
  manager_->OnSuccessRestartClick();
}

}  // namespace gb::klotski
