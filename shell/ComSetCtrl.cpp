/*
 * Runs the settings panel for the home screen and for games. Open spawns the template, and Init
 * stores who asked, hides what the home has no use for and picks the colours. The two switches
 * live in cookies: a click writes the cookie and then redraws the icons from it, so the panel
 * holds no copy of its own. Events raised elsewhere reach it while it is enabled: a language
 * change rewrites the texts, and the closing of the back-home dialog marks the board as covered
 * again.
 */
#include "shell/ComSetCtrl.h"
#include "shell/GameCatalogue.h"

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
#include "shell/BackHome.h"
#include "shell/GameHooks.h"
#include "shell/SetPanelCtrl.h"
#include "shell/ShellLook.h"
#include "shell/Util.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIManager.h"

namespace gb {
namespace {

// Indexed by the value of LookIndexOf: 0 default, 1 sliding merge, 2 sliding tiles. A new look
// needs an entry here and in the table of ComTipBox.
constexpr engine::Color kLookHeader[] = {look::kSecondary, look::kAccentMerge,
                                         look::kAccentSliding};

// Only the text "0" counts as off; with any other text the Off mark stays hidden.
bool SwitchOn(std::string_view key) {
  return Cookie::GetString(key) != "0";
}

void SetRectColour(engine::Node* node, engine::Color colour) {
  if (node == nullptr) return;
  if (auto* rect = node->Get<engine::RoundedRect>()) rect->SetColor(colour);
}

}  // namespace

ComSetCtrl* ComSetCtrl::Open(SetType type1, GameType type2) {
  auto panel = ResourceManager::SpawnTemplateAt(std::string(kTemplate));
  if (!panel) return nullptr;
  auto& ctrl = panel->Add<ComSetCtrl>();
  // Init runs before the panel is placed, so gameType and the look are already set when it joins
  // the screen.
  ctrl.Init(type1, type2);
  return Util::SetPanel(std::move(panel)) ? &ctrl : nullptr;
}

void ComSetCtrl::OnOpen() {
  // Ties a button to a method of this panel. A path without a button is skipped, so a template may
  // leave one out.
  auto wire = [this](std::string_view path, void (ComSetCtrl::*op)()) {
    if (auto* button = ButtonAt(path)) button->onClick = [this, op] { (this->*op)(); };
  };
  wire("Content/Music", &ComSetCtrl::OnAudioClick);
  wire("Content/Sound", &ComSetCtrl::OnOpenSound);
  wire("Content/Language", &ComSetCtrl::OnSetClick);
  wire("Content/Home", &ComSetCtrl::OnHomeClick);
  wire("Content/Restart", &ComSetCtrl::OnReStartClick);
  wire("Content/Continue", &ComSetCtrl::OnClickContinue);
  // The close button does the same as Continue.
  wire("Content/Close", &ComSetCtrl::OnClickContinue);
  RefreshTexts();
  RefreshIcons();
}

void ComSetCtrl::OnEnable() {
  ShellPanel::OnEnable();
  // OnDisable removes these same two entries, with the same event, object and method. Keep the
  // pairs matched, or a listener would outlast the panel's time on screen.
  EventManager::Inst().AddEvent(EventDefs::EventCloseHome, this, &ComSetCtrl::OnCloseHome);
  EventManager::Inst().AddEvent(EventDefs::EventUpdateLanguage, this, &ComSetCtrl::RefreshTexts);
}

void ComSetCtrl::OnDisable() {
  EventManager::Inst().RemoveEvent(EventDefs::EventCloseHome, this, &ComSetCtrl::OnCloseHome);
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateLanguage, this, &ComSetCtrl::RefreshTexts);
  ShellPanel::OnDisable();
}

void ComSetCtrl::OnCloseHome() {
  // The back-home dialog has just closed over this panel, which is still open, so the board must
  // go on counting as covered.
  UIManager::Inst().OpenSet = true;
}

void ComSetCtrl::Init(SetType type1, GameType type2) {
  setType = type1;
  gameType = type2;
  const bool inGame = setType == SetType::Game;
  if (engine::Node* home = Child("Content/Home")) home->SetActive(inGame);
  // Both nodes are switched in either direction, so the result does not depend on how the template
  // left them.
  if (engine::Node* restart = Child("Content/Restart")) restart->SetActive(inGame);
  // Without home and restart the continue button takes the middle of the freed space.
  if (engine::Node* cont = Child("Content/Continue")) {
    cont->SetPosition(inGame ? engine::Vec2{70, -310} : engine::Vec2{0, -220});
  }
  look_ = LookIndexOf(gameType);
  ApplyLook();
}

void ComSetCtrl::ApplyLook() {
  const engine::Color accent = kLookHeader[look_];
  SetRectColour(GetNode().Find("Content/Header/Band"), accent);
  SetRectColour(GetNode().Find("Content/Music/Face"), accent);
  SetRectColour(GetNode().Find("Content/Sound/Face"), accent);
}

// Runs at opening and again on each language change, so a new text with a key belongs here and not
// in OnOpen.
void ComSetCtrl::RefreshTexts() {
  if (auto* title = LabelAt("Content/Title")) look::SetKeyText(*title, StringKey::Set);
  if (auto* music = LabelAt("Content/MusicText")) look::SetKeyText(*music, StringKey::Music);
  if (auto* sound = LabelAt("Content/SoundText")) look::SetKeyText(*sound, StringKey::SoundEffect);
  if (auto* lang = LabelAt("Content/Language/Label")) look::SetKeyText(*lang, StringKey::Language);
  if (auto* restart = LabelAt("Content/Restart/Label"))
    look::SetKeyText(*restart, StringKey::Restart);
  if (auto* cont = LabelAt("Content/Continue/Label"))
    look::SetKeyText(*cont, StringKey::ContinueGame);
}

void ComSetCtrl::RefreshIcons() {
  if (engine::Node* off = GetNode().Find("Content/Music/Off")) {
    off->SetActive(!SwitchOn(CookieDefs::isOpenAudio));
  }
  if (engine::Node* off = GetNode().Find("Content/Sound/Off")) {
    off->SetActive(!SwitchOn(CookieDefs::isOpenSound));
  }
}

void ComSetCtrl::OnAudioClick() {
  SoundManager::Inst().PlayButton();
  if (Cookie::GetString(CookieDefs::isOpenAudio) == "1") {
    // The cookie is written before RefreshIcons, which reads it back to set the Off mark.
    Cookie::SetString(CookieDefs::isOpenAudio, "0");
    SoundManager::Inst().PauseSound();
  } else {
    Cookie::SetString(CookieDefs::isOpenAudio, "1");
    PlayPlaceMusic();
  }
  RefreshIcons();
}

// Starts the music that fits the place where the panel was opened. Board music comes first, then
// the game's own piece, then the home's. A game in the catalogue with neither kind gets the home
// music when setType is Home; opened with SetType::Game it starts nothing.
void ComSetCtrl::PlayPlaceMusic() {
  SoundManager& sound = SoundManager::Inst();
  const GameEntry* entry = FindGame(gameType);
  if (entry != nullptr && entry->boardMusic) {
    Util::SwitchBgMusic(-1);
  } else if (entry != nullptr && !entry->gameMusic.empty()) {
    sound.PlaySound(entry->gameMusic.module, entry->gameMusic.name, true, entry->gameMusic.volume);
  } else if (entry == nullptr || setType == SetType::Home) {
    // The home's panels, and those of a game without music of its own opened as the home's.
    const MusicCue home = HomeMusic(Util::channelType);
    sound.PlaySound(home.module, home.name, true, home.volume);
  }
}

void ComSetCtrl::OnOpenSound() {
  SoundManager::Inst().PlayButton();
  const bool on = Cookie::GetString(CookieDefs::isOpenSound) == "1";
  Cookie::SetString(CookieDefs::isOpenSound, on ? "0" : "1");
  RefreshIcons();
}

void ComSetCtrl::OnSetClick() {
  SoundManager::Inst().PlayButton();
  // This panel stays open beneath the language panel and picks up a new choice through
  // EventUpdateLanguage.
  SetPanelCtrl::Open(gameType);
}

void ComSetCtrl::OnHomeClick() {
  SoundManager::Inst().PlayButton();
  // The settings stay open under the question, so cancelling it brings the player back here;
  // OnCloseHome deals with that return.
  BackHome::Open(gameType);
}

void ComSetCtrl::OnReStartClick() {
  SoundManager::Inst().PlayButton();
  // A game without a restart hook just has the panel closed.
  if (const auto& restart = GameHooks::Of(gameType).restart) {
    // The sliding-tile game's hook does nothing while its ordered board waits for the start.
    restart();
  }
  ClosePanel();
}

void ComSetCtrl::OnClickContinue() {
  SoundManager::Inst().PlayButton();
  ClosePanel();
}

}  // namespace gb
