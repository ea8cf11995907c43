/*
 * Asks the player whether to leave a game and carries out the answer. Open spawns the panel,
 * colours it for the game and hands it to the screen, while OnOpen wires the two buttons. Either
 * answer closes the panel, and its disabling raises EventCloseHome, for which the settings panel
 * listens.
 */
#include "shell/BackHome.h"
#include "shell/GameCatalogue.h"

#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/TweenManager.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "shell/ShellLook.h"
#include "shell/Util.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

void SetRectColour(engine::Node* node, engine::Color colour) {
  if (node == nullptr) return;
  if (auto* rect = node->Get<engine::RoundedRect>()) rect->SetColor(colour);
}

}  // namespace

BackHome* BackHome::Open(GameType type) {
  auto panel = ResourceManager::SpawnTemplateAt(std::string(kTemplate));
  if (!panel) return nullptr;
  auto& ctrl = panel->Add<BackHome>();
  ctrl.FreshType(type);
  // When SetPanel fails the result is null, so that no caller goes on to use a panel that was not
  // placed.
  return Util::SetPanel(std::move(panel)) ? &ctrl : nullptr;
}

void BackHome::OnOpen() {
  if (auto* tip = LabelAt("Content/TipText")) look::SetKeyText(*tip, StringKey::BackHomeQuestion);
  if (auto* cancel = ButtonAt("Content/Cancel")) {
    cancel->SetFocusRole(engine::FocusRole::First);  // staying is what nothing can go wrong with
    cancel->onClick = [this] { OnCancelClick(); };
  }
  if (auto* home = ButtonAt("Content/Home")) home->onClick = [this] { OnHomeClick(); };
}

// Look 0 keeps the template's own colours, look 1 repaints the band and the tip, and look 2
// repaints the home button's face as well.
void BackHome::FreshType(GameType type) {
  const int lookIndex = LookIndexOf(type);
  if (lookIndex == 2) {
    SetRectColour(GetNode().Find("Content/Header/Band"), look::kAccentSliding);
    SetRectColour(GetNode().Find("Content/Home/Face"), look::kAccentSliding);
    if (auto* tip = LabelAt("Content/TipText")) tip->SetColor({14, 92, 84, 255});
  } else if (lookIndex == 1) {
    SetRectColour(GetNode().Find("Content/Header/Band"), look::kAccentMerge);
    if (auto* tip = LabelAt("Content/TipText")) tip->SetColor({122, 84, 0, 255});
  }
}

void BackHome::OnCancelClick() {
  SoundManager::Inst().PlayButton();
  ClosePanel();
}

void BackHome::GoHome() {
  engine::MainTweens().PauseGroup("allTween");
  engine::MainScenes().Load(Util::channelType == ChannelType::PopStar ? "SinglePopStar" : "Home");
}

void BackHome::OnHomeClick() {
  SoundManager::Inst().PlayButton();
  GoHome();
  ClosePanel();
}

void BackHome::OnDisable() {
  ShellPanel::OnDisable();
  // The flag keeps the event to one per panel, however often it is disabled. The event follows the
  // base class's work, so what a listener sets, such as OpenSet in ComSetCtrl, is set last.
  if (closed_) return;
  closed_ = true;
  EventManager::Inst().DispatchEvent(EventDefs::EventCloseHome);
}

}  // namespace gb
