#include "games/merge/screen/CompoundScene.h"

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/DragArea.h"
#include "engine/time/Scheduler.h"
#include "games/merge/screen/BoxShell.h"
#include "games/merge/screen/ScreenParts.h"
#include "games/merge/screen/SwipeKeys.h"
#include "resources/SoundManager.h"
#include "shell/GameHooks.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIRoot.h"

namespace gb {
namespace {

// The home loads the texts at start; a screen opened on its own (tests, --scene) loads them here.
void LoadTextsIfNeeded() {
  if (!JsonManager::GetString(StringKey::BEST, "EN").starts_with("翻译错误:")) return;
  JsonManager::LoadDataFolder(engine::ResourceRoot() / "BuildOut/Common/Data");
}

}  // namespace

CompoundScene::CompoundScene(std::unique_ptr<CompoundShell> shell, Rng* rng)
    : shell_(shell ? std::move(shell) : std::make_unique<BoxShell>()),
      timer_(engine::MainScheduler()) {
  LoadTextsIfNeeded();
  engine::Node& screen = BuildScreen();
  view_ = std::make_unique<CompoundScreenView>(screen, *shell_, timer_);
  manager_ = std::make_unique<CompoundManager>(*view_, store_, timer_, rng ? *rng : MainRng());
  view_->Attach(*manager_);
  WireButtons(screen);
  WireSwipes(screen);
  // The box's shared panels are placed under the screen's UI root, above the game.
  UIRoot::Create(Root());
}

CompoundScene::~CompoundScene() {
  if (open_) GameHooks::Clear(GameType::Compound);
  Unsubscribe();
  if (inst_ == this) inst_ = nullptr;
}

engine::Node& CompoundScene::BuildScreen() {
  engine::Node& root = Root();
  root.SetSize({engine::kDesignWidth, engine::kDesignHeight});
  if (engine::Node* screen = SpawnCompoundTemplate("Compound", root)) return *screen;
  engine::Node& empty = *root.CreateChild("Compound");
  empty.SetSize({engine::kDesignWidth, engine::kDesignHeight});
  return empty;
}

void CompoundScene::WireButtons(engine::Node& screen) {
  OnClick(screen, "Top/BtnHome", [this] { OnHomeClick(); });
  OnClick(screen, "Top/BtnSet", [this] { OnSetClick(); });
  OnClick(screen, "Top/BtnShop", [this] { OnShopClick(); });
  OnClick(screen, "Bottom/BtnRank", [this] { OnRankClick(); });
  OnClick(screen, "Bottom/BtnUndo", [this] { manager_->OnBackClick(); });
}

void CompoundScene::WireSwipes(engine::Node& screen) {
  engine::Node* area = screen.Find("SwipeArea");
  auto* drag = area != nullptr ? area->Get<engine::DragArea>() : nullptr;
  if (drag == nullptr) {
    engine::LogError("Compound: the screen template has no SwipeArea; touches cannot swipe");
    return;
  }
  drag->onPress = [this](const engine::TouchEvent& e) { manager_->OntouchStart(e.design); };
  drag->onDrag = [this](const engine::TouchEvent& e) {
    if (!view_->BoardCovered()) manager_->OnTouchMove(e.design);
  };
  drag->onRelease = [this](const engine::TouchEvent&) { manager_->OnTouchEnd(); };
  drag->onCancel = [this] { manager_->OnTouchEnd(); };
}

void CompoundScene::OnEnter() {
  Subscribe();
  inst_ = this;
  // The frame loop already runs at 60 frames per second; the screen needs nothing faster.
  open_ = true;
  RegisterHooks();
  manager_->Open();
  shell_->GameStart();
}

void CompoundScene::OnExit() {
  if (!open_) return;
  open_ = false;
  manager_->Close();
  GameHooks::Clear(GameType::Compound);
  Unsubscribe();
  shell_->GameEnd();
  if (inst_ == this) inst_ = nullptr;
}

void CompoundScene::OnKey(const engine::KeyEvent& key) {
  if (key.name == "Escape") {
    view_->CloseTopPanel();
    return;
  }
  // Keys act only where a finger could: never through a panel over the board.
  if (view_->BoardCovered()) return;
  if (auto md = SwipeForKey(key.name)) {
    manager_->Swipe(*md);
  } else if (IsUndoKey(key.name)) {
    manager_->OnBackClick();
  }
}

void CompoundScene::OnHomeClick() {
  SoundManager::Inst().PlayButton();
  shell_->ShowBackHome();
}

void CompoundScene::OnSetClick() {
  SoundManager::Inst().PlayButton();
  shell_->ShowSettings();
}

void CompoundScene::OnRankClick() {
  SoundManager::Inst().PlayButton();
  shell_->ShowRank();
}

void CompoundScene::OnShopClick() {
  SoundManager::Inst().PlayButton();
  shell_->ShowShop();
}

// The box's failure and settings panels restart the game, read its score and pay coins through
// these while the screen is open.
void CompoundScene::RegisterHooks() {
  GameHooks hooks;
  hooks.restart = [this] { manager_->RestartGame(); };
  hooks.currentScore = [this] { return manager_->GetCurScore(); };
  hooks.addCoin = [this](int coins) { manager_->AddCoin(coins); };
  GameHooks::Register(GameType::Compound, std::move(hooks));
}

void CompoundScene::Subscribe() {
  if (subscribed_) return;
  EventManager::Inst().AddEvent(EventDefs::EventUpdateCoin, this, &CompoundScene::OnUpdateCoin);
  EventManager::Inst().AddEvent(EventDefs::EventUpdateLanguage, this,
                                &CompoundScene::OnUpdateLanguage);
  subscribed_ = true;
}

void CompoundScene::Unsubscribe() {
  if (!subscribed_) return;
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateCoin, this, &CompoundScene::OnUpdateCoin);
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateLanguage, this,
                                   &CompoundScene::OnUpdateLanguage);
  subscribed_ = false;
}

void CompoundScene::OnUpdateCoin() {
  manager_->OnUpdateCoin();
}

void CompoundScene::OnUpdateLanguage() {
  manager_->OnUpdateLanguage();
}

std::unique_ptr<engine::Scene> MakeCompoundScene() {
  return std::make_unique<CompoundScene>();
}

}  // namespace gb
