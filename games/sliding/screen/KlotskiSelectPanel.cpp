/*
 * Builds the size window from its template, ties its buttons to the rules' controller and fills in
 * the best times. The panel keeps only a pointer to the manager, so the manager must outlive it.
 */
#include "games/sliding/screen/KlotskiSelectPanel.h"

#include <string>

#include "games/sliding/rules/KlotskiDefs.h"
#include "games/sliding/rules/KlotskiManager.h"
#include "games/sliding/rules/KlotskiTime.h"
#include "games/sliding/screen/KlotskiParts.h"

namespace gb::klotski {

KlotskiSelectPanel* KlotskiSelectPanel::Open(KlotskiManager& manager, engine::Node& layer,
                                             int currentSize) {
  engine::Node* window = Spawn(kTemplate, layer);
  if (window == nullptr) return nullptr;
  auto& panel = window->Add<KlotskiSelectPanel>();
  // Set before Show runs, because Show reads the best times through this pointer.
  panel.manager_ = &manager;
  for (int n = KlotskiDefs::MinSize; n <= KlotskiDefs::MaxSize; ++n) {
    const std::string path = "Panel/Btn" + std::to_string(n);
    // Pushed in ascending size, since Show finds a button by n - MinSize: with MinSize 3, size 5
    // is index 2.
    panel.BtnImage.push_back(&Required(*window, path));
    OnClick(*window, path, [&panel, n] { panel.OnSelectClick(n); });
  }
  panel.BtnSprite = window->Find("Panel/BtnSprite");
  OnClick(*window, "Panel/BtnBack", [&panel] { panel.OnBackClick(); });
  panel.Show(currentSize);
  PlayOpenMotion(*window);
  return &panel;
}

void KlotskiSelectPanel::Show(int size) {
  for (int n = KlotskiDefs::MinSize; n <= KlotskiDefs::MaxSize; ++n) {
    engine::Node& button = *BtnImage[static_cast<std::size_t>(n - KlotskiDefs::MinSize)];
    const double best = manager_->BestTime(n);
    // A best time of zero or less counts as no record and shows kNoBestTime.
    SetText(button, "Best", best > 0 ? GetTimeTxt(best, false) : std::string(kNoBestTime));
    if (n == size && BtnSprite != nullptr) BtnSprite->SetPosition(button.Position());
  }
}

void KlotskiSelectPanel::OnSelectClick(int Size) {
  manager_->OnSelectClick(Size);
}

void KlotskiSelectPanel::OnBackClick() {
  manager_->OnSelectBackClick();
}

}  // namespace gb::klotski
