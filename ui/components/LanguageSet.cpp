/*
 * Runs the language panel from its first enable to its removal: it fills in the title in the
 * current language, then attaches click handlers to the buttons it finds by name. Both ways out,
 * choosing and closing, play the button sound first and destroy the node last. In templates the
 * component is added only after the tree is complete, because enabling it looks for its children
 * at once.
 */
#include "ui/components/LanguageSet.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateFields.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "resources/SoundManager.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIEvents.h"

namespace gb {
namespace {

constexpr std::string_view kDefaultTitle = "Title";
constexpr std::string_view kCloseButton = "Close";

engine::Button* ButtonNamed(engine::Node& root, std::string_view name) {
  engine::Node* node = root.FindDeep(name);
  return node != nullptr ? node->Get<engine::Button>() : nullptr;
}

}  // namespace

void LanguageSet::OnEnable() {
  // Title and handlers are set up on the first enable alone; hiding and showing the panel again
  // must not wire the buttons a second time.
  if (started_) return;
  started_ = true;
  Start();
}

void LanguageSet::Start() {
  // A label passed to the constructor wins over the child of the default name. With neither, the
  // panel works without a title.
  if (TitleText == nullptr) {
    if (engine::Node* title = GetNode().Find(kDefaultTitle))
      TitleText = title->Get<engine::Label>();
  }
  if (TitleText != nullptr) {
    TitleText->SetLanguage(StringDefs::CurrentLanguage());
    TitleText->SetText(StringDefs::GetString(StringKey::Language));
  }
  WireButtons();
}

void LanguageSet::WireButtons() {
  for (std::size_t i = 0; i < kLanguageCount; ++i) {
    const auto type = static_cast<Languagetype>(i);
    // A language without a matching button is skipped, so a panel may offer only some of them. The
    // handler captures `type` by value, as the loop variable is gone by the time of a click.
    if (engine::Button* button = ButtonNamed(GetNode(), LanguageCode(type))) {
      UIEvents::AddButtonClickEvent(
          button, [this, type] { OnChooseClick(type); }, false);
    }
  }
  if (engine::Button* close = ButtonNamed(GetNode(), kCloseButton)) {
    UIEvents::AddButtonClickEvent(
        close, [this] { OnCloseClick(); }, false);
  }
}

void LanguageSet::OnChooseClick(Languagetype type) {
  SoundManager::Inst().PlayButton();
  // Saved before the event goes out, so a listener that reads the cookie finds the new code.
  Cookie::SetString(CookieDefs::CurLanguage, LanguageCode(type));
  EventManager::Inst().DispatchEvent(EventDefs::EventUpdateLanguage);
  GetNode().Destroy();
}

void LanguageSet::OnCloseClick() {
  SoundManager::Inst().PlayButton();
  GetNode().Destroy();
}

void LanguageSet::RegisterComponentType() {
  engine::RegisterComponentType("LanguageSet", [](engine::Node& node, const nlohmann::json& entry) {
    engine::TemplateFields fields(node, entry, "LanguageSet");
    const std::optional<std::string> titlePath = fields.String("titleText");
    // Added once the whole tree exists, so the panel starts with its title and buttons in place.
    engine::RunWhenTemplateBuilt([handle = node.Handle(), titlePath] {
      engine::Node* panel = handle.Get();
      // The node may have been freed before the tree was finished, and a second entry on the same
      // node must not add a second panel.
      if (panel == nullptr || panel->Get<LanguageSet>() != nullptr) return;
      engine::Label* title = nullptr;
      if (titlePath) {
        engine::Node* titleNode = panel->Find(*titlePath);
        title = titleNode != nullptr ? titleNode->Get<engine::Label>() : nullptr;
        // A bad path is reported but does not stop the panel: the null title passed below makes
        // Start() try the default child instead.
        if (title == nullptr)
          engine::ReportTemplateError(*panel, "LanguageSet: no label at " + *titlePath);
      }
      panel->Add<LanguageSet>(title);
    });
  });
}

}  // namespace gb
