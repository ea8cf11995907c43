#include "shell/GameScene.h"

#include <map>

#include "core/EventDefs.h"
#include "engine/base/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/SceneManager.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "resources/SoundManager.h"
#include "shell/ComTipBox.h"
#include "shell/FocusKeys.h"
#include "shell/ShellPanel.h"
#include "shell/Util.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIRoot.h"

namespace gb {
namespace {

// Root node -> its game scene, so a unit can find the scene it lives in. Never destroyed: the
// scene manager frees the last scene at exit, after a function-local map would be gone.
std::map<const engine::Node*, GameScene*>& Scenes() {
  static auto* scenes = new std::map<const engine::Node*, GameScene*>();
  return *scenes;
}

const GameEntry& EntryOrDie(GameType game) {
  const GameEntry* entry = FindGame(game);
  if (entry == nullptr) {
    // A scene for a game without a row is a programming error caught by the catalogue's test.
    engine::LogError("GameScene: no catalogue row for " + std::string(GameTypeName(game)));
    static const GameEntry none{};
    return none;
  }
  return *entry;
}

}  // namespace

GameScene::GameScene(GameType game, std::unique_ptr<GameServices> services)
    : game_(game),
      entry_(&EntryOrDie(game)),
      services_(services ? std::move(services) : MakeBoxServices(game)) {
  JsonManager::EnsureLoaded();
  Root().SetSize({engine::kDesignWidth, engine::kDesignHeight});
  Scenes()[&Root()] = this;
  listeners_.Add(std::string(EventDefs::EventUpdateCoin), this, &GameScene::OnCoinChanged);
  listeners_.Add(std::string(EventDefs::EventUpdateLanguage), this, &GameScene::OnLanguageChanged);
}

GameScene::~GameScene() {
  if (open_) GameHooks::Clear(game_);
  listeners_.Clear();
  Scenes().erase(&Root());
}

GameScene* GameScene::Of(const engine::Node& node) {
  const engine::Node* top = &node;
  while (top->Parent() != nullptr) top = top->Parent();
  auto it = Scenes().find(top);
  return it == Scenes().end() ? nullptr : it->second;
}

engine::NodeHandle GameScene::RootHandle(engine::Node& node) {
  engine::Node* top = &node;
  while (top->Parent() != nullptr) top = top->Parent();
  return top->Handle();
}

UIRoot& GameScene::CreateUiRoot() {
  return UIRoot::Create(Root());
}

void GameScene::OnEnter() {
  if (open_) return;
  open_ = true;
  engine::MainScenes().Focus().Park();  // the keys play the board until Tab is pressed
  listeners_.Attach();
  GameHooks::Register(game_, Hooks());
  EnterGame();
  if (reportStartEnd_) services_->GameStart();
  PlayGameMusic();
}

void GameScene::OnExit() {
  if (!open_) return;
  open_ = false;
  ExitGame();
  GameHooks::Clear(game_);
  listeners_.Detach();
  if (reportStartEnd_) services_->GameEnd();
  if (!entry_->lastGameCode.empty()) Cookie::SetString(CookieDefs::lastGame, entry_->lastGameCode);
}

void GameScene::OnKey(const engine::KeyEvent& key) {
  if (key.name == "Pause") {
    // A pad's Start: the game's pause (or settings) button, or back out of what is open.
    if (ShellPanel::CloseTop() || CloseOwnTopWindow() || PressPauseButton()) return;
    services_->ShowBackHome();
    return;
  }
  if (key.name == "Ctrl+N") {
    AskNewGame();
    return;
  }
  if (key.name != "Escape") {
    if (RingKey(key)) return;
    if (!Covered()) OnGameKey(key);
    return;
  }
  if (ShellPanel::CloseTop() || CloseOwnTopWindow()) return;
  services_->ShowBackHome();
}

void GameScene::AskNewGame() {
  const std::function<void()> restart = GameHooks::Of(game_).restart;
  if (!restart || ShellPanel::Top() != nullptr || Covered()) return;  // a panel is answered first
  if (!GameDataManager::ExistData(game_)) {
    restart();  // nothing kept to lose
    return;
  }
  // The home's question before a saved game is thrown away, with continuing as the safe answer.
  Util::OpenTipBox(
      game_, StringKey::Progress, [] {}, restart);
  if (auto* box = dynamic_cast<ComTipBox*>(ShellPanel::Top())) {
    box->InitButton(StringKey::ContinueGame, StringKey::Restart);
    box->SafeChoiceIsConfirm(true);
  }
}

bool GameScene::PressPauseButton() {
  for (const char* name : {"BtnPause", "BtnSet"}) {
    engine::Node* node = Root().FindDeep(name);
    auto* button = node != nullptr ? node->Get<engine::Button>() : nullptr;
    if (button == nullptr || !node->IsActiveInHierarchy() || !button->Interactable()) continue;
    button->Click();
    return true;
  }
  return false;
}

bool GameScene::RingKey(const engine::KeyEvent& key) {
  engine::FocusRing& ring = engine::MainScenes().Focus();
  if (Covered() || ring.ModalOpen()) return FocusKey(key.name);  // a panel's own keys go on
  const int tab = TabStep(key.name);
  if (ring.Shown() && ring.Focused() != nullptr && IsFocusKey(key.name)) {
    if (tab != 0) {
      if (!ring.Step(tab, false)) ring.Park();  // past the last button: back to the board
      return true;
    }
    return FocusKey(key.name);
  }
  if (tab < 0 || (tab > 0 && !GameTakesTab())) {
    if (ring.Show() && tab < 0) ring.Step(-1);
    return true;
  }
  return false;
}

bool GameScene::Covered() const {
  return ShellPanel::OpenCount() > 0;
}

void GameScene::PlayGameMusic() {
  const MusicCue& music = entry_->gameMusic;
  if (music.empty()) return;
  SoundManager::Inst().PlaySound(music.module, music.name, true, music.volume);
}

}  // namespace gb
