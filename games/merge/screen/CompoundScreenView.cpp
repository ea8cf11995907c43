/*
 * Turns what the rules report into sounds, tips, tiles, labels and panels. Tiles and labels go to
 * their own helpers, while panels and the crying figure are placed in the pop layer. That layer's
 * children, together with the shell's count of open panels, decide whether the board is covered.
 * Attach must come before a panel can open, because the panels act on the manager.
 */
#include "games/merge/screen/CompoundScreenView.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/NodeTweens.h"
#include "games/merge/rules/CompoundManager.h"
#include "games/merge/screen/CompoundGetProp.h"
#include "games/merge/screen/RevocationPanel.h"
#include "games/merge/screen/ScreenParts.h"
#include "resources/SoundManager.h"
#include "shell/GameServices.h"
#include "shell/ShellPanel.h"
#include "ui/localisation/StringDefs.h"

namespace gb {
namespace {

engine::Node& Required(engine::Node& screen, std::string_view path) {
  if (engine::Node* node = screen.Find(path)) return *node;
  // A broken template still gives a playable screen: the piece is made empty where it belongs.
  engine::LogError("Compound: the screen template has no " + std::string(path));
  // "Board/Tiles" gives a node named "Tiles" directly under the screen. For "PopLayer" rfind
  // returns npos, and adding 1 wraps to 0, so the whole name is kept.
  return *screen.CreateChild(std::string(path.substr(path.rfind('/') + 1)));
}

}  // namespace

CompoundScreenView::CompoundScreenView(engine::Node& screen, GameServices& shell, ITimer& timer)
    : screen_(screen),
      popLayer_(Required(screen, "PopLayer")),
      shell_(shell),
      timer_(timer),
      tiles_(Required(screen, "Board/Tiles")),
      hud_(screen) {}

void CompoundScreenView::PlaySound(std::string_view name) {
  SoundManager::Inst().PlaySound("Compound", name);
}

void CompoundScreenView::StopSound(std::string_view name) {
  SoundManager::Inst().StopSound(name);
}

void CompoundScreenView::PlayButtonSound() {
  SoundManager::Inst().PlayButton();
}

void CompoundScreenView::ShowTip(std::string_view textKey) {
  shell_.ShowTip(StringDefs::GetString(textKey), &popLayer_);
}

void CompoundScreenView::ShowRevocationPanel(int propType) {
  // Before Attach there is no manager for the panel to act on, so the request is dropped.
  if (manager_ != nullptr) RevocationPanel::Open(*manager_, shell_, popLayer_, propType);
}

void CompoundScreenView::ShowPropPanel() {
  if (manager_ != nullptr) CompoundGetProp::Open(*manager_, timer_, popLayer_);
}

void CompoundScreenView::ShowCry() {
  // An earlier figure goes first, because cry_ can follow only one.
  HideCry();
  engine::Node* cry = SpawnCompoundTemplate("Cry", popLayer_);
  if (cry == nullptr) return;
  cry_ = cry->Handle();
  if (engine::Node* figure = cry->Find("Figure")) {
    // A small sob: the figure bobs while it waits for the failure panel.
    const engine::Vec2 at = figure->Position();
    // One bob rises 14 units in 0.25 s and falls back in 0.25 s, ending where it began so that
    // repeats do not drift.
    engine::RunTween(
        *figure,
        engine::tw::Repeat(
            engine::tw::Sequence(
                {engine::MoveTo(*figure, at + engine::Vec2{0, 14}, 0.25, engine::Ease::OutQuad),
                 engine::MoveTo(*figure, at, 0.25, engine::Ease::InQuad)}),
            -1));
  }
}

void CompoundScreenView::HideCry() {
  // The figure may already have gone with its layer; the handle then gives null, so hiding twice
  // does no harm.
  if (engine::Node* cry = cry_.Get()) cry->Destroy();
  cry_ = {};
}

void CompoundScreenView::ShowFailPanel() {
  shell_.ShowFailPanel();
}

bool CompoundScreenView::BoardCovered() const {
  if (ShellPanel::OpenCount() > 0) return true;  // the box's panels: shop, settings, failure ...
  for (const auto& child : popLayer_.Children()) {
    // The tip is left out so that a passing message does not block swipes. Destroyed nodes can
    // still be in the list and must not count either.
    if (child->IsActiveSelf() && !child->IsDestroyed() && child->Name() != "CommonTip") return true;
  }
  return false;
}

}  // namespace gb

namespace gb {

// The shell's panels are tried first, then the pop layer from its last child back, so the newest
// undo panel closes first. The undo offer and the crying figure are passed over: they yield false
// and stay.
bool CompoundScreenView::CloseTopPanel() {
  if (ShellPanel::CloseTop()) return true;
  const auto& children = popLayer_.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if ((*it)->IsDestroyed()) continue;
    if (auto* panel = (*it)->Get<RevocationPanel>()) {
      panel->OnCloseClick();
      return true;
    }
  }
  return false;
}

}  // namespace gb
