/*
 * Builds the language panel, paints it in the colours of the game that opened it and applies the
 * player's choice. The stored language cookie is the only record of what is selected: painting
 * reads it back, so a choice is written first and painted afterwards. Opening attaches the
 * controller to a detached template, sets its look, and then hands the node to the UI root, which
 * is when the buttons get wired.
 */
#include "shell/SetPanelCtrl.h"
#include "shell/GameCatalogue.h"

#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoundedRect.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "shell/ShellLook.h"
#include "shell/Util.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

// Each language is offered under its own name, in its own script.
constexpr std::string_view kLanguageNames[] = {
    "简体中文", "English",    "日本語",  "한국어",   "Français", "Deutsch",  "Русский",
    "Ελληνικά", "Tiếng Việt", "Español", "Italiano", "Türkçe",   "繁體中文", "ภาษาไทย"};

struct ButtonLook {
  engine::Color selected;
  engine::Color unselected;
};

constexpr ButtonLook kLooks[] = {
    {look::kSecondary, {226, 229, 250, 255}},
    {look::kAccentMerge, {250, 238, 210, 255}},
    {look::kAccentSliding, {212, 243, 239, 255}},
};

}  // namespace

// Returns null when the template fails to load or the screen has no UI root. In the second case
// SetPanel has already taken the node and destroyed it with its controller, so ctrl must not be
// returned.
SetPanelCtrl* SetPanelCtrl::Open(GameType lookOf) {
  auto panel = ResourceManager::SpawnTemplateAt(std::string(kTemplate));
  if (!panel) return nullptr;
  auto& ctrl = panel->Add<SetPanelCtrl>();
  ctrl.FreshType(lookOf);
  return Util::SetPanel(std::move(panel)) ? &ctrl : nullptr;
}

void SetPanelCtrl::OnOpen() {
  // Names and codes are matched by index, so both lists need the same order and length.
  for (std::size_t i = 0; i < std::size(kLanguageCodes); ++i) {
    const std::string code(kLanguageCodes[i]);
    engine::Node* button = Child("Content/Languages/" + code);
    if (button == nullptr) continue;
    if (engine::Node* labelNode = button->Find("Label")) {
      if (auto* label = labelNode->Get<engine::Label>()) {
        // Each label takes its own language rather than the current one, since its name is written
        // in that script.
        label->SetLanguage(code);
        label->SetText(std::string(kLanguageNames[i]));
      }
    }
    // The code is captured by value because the handler runs long after this loop has ended.
    button->GetOrAdd<engine::Button>().onClick = [this, code] { OnChooseClick(code); };
  }
  if (auto* close = ButtonAt("Content/Close")) {
    close->onClick = [this] {
      SoundManager::Inst().PlayButton();
      ClosePanel();
    };
  }
  Refresh();
}

void SetPanelCtrl::FreshType(GameType type) {
  gameType = type;
  Refresh();
}

// Safe to repeat: it derives every colour and check mark from the cookie and gameType. It runs
// once before the panel joins the tree and again from OnOpen.
void SetPanelCtrl::Refresh() {
  const int lookIndex = LookIndexOf(gameType);
  // LookIndexOf has to give an index within kLooks, here 0 to 2.
  const ButtonLook& colours = kLooks[lookIndex];
  const std::string current = Cookie::GetString(CookieDefs::CurLanguage);
  for (std::string_view code : kLanguageCodes) {
    engine::Node* button = GetNode().Find("Content/Languages/" + std::string(code));
    if (button == nullptr) continue;
    const bool selected = code == current;
    if (auto* rect = button->Get<engine::RoundedRect>()) {
      rect->SetColor(selected ? colours.selected : colours.unselected);
    }
    if (engine::Node* labelNode = button->Find("Label")) {
      if (auto* label = labelNode->Get<engine::Label>()) {
        label->SetColor(selected ? look::kWhite : look::kInk);
      }
    }
    if (engine::Node* check = button->Find("Check")) check->SetActive(selected);
  }
  if (engine::Node* header = GetNode().Find("Content/Header/Band")) {
    if (auto* rect = header->Get<engine::RoundedRect>()) rect->SetColor(colours.selected);
  }
  if (auto* title = LabelAt("Content/Title")) look::SetKeyText(*title, StringKey::Language);
}

void SetPanelCtrl::OnChooseClick(std::string_view type) {
  SoundManager::Inst().PlayButton();
  // Stored before the repaint and the event, so that both find the new code. Closing comes last
  // because it destroys this panel's node.
  Cookie::SetString(CookieDefs::CurLanguage, type);
  Refresh();
  EventManager::Inst().DispatchEvent(EventDefs::EventUpdateLanguage);
  ClosePanel();
}

}  // namespace gb
