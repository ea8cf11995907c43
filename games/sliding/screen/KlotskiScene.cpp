#include "games/sliding/screen/KlotskiScene.h"

#include <cmath>

#include "engine/scene/Button.h"
#include "engine/time/Scheduler.h"
#include "games/sliding/screen/KlotskiKeys.h"
#include "games/sliding/screen/KlotskiParts.h"
#include "persistence/CookieDefs.h"
#include "shell/GameCatalogue.h"
#include "shell/ShellLook.h"

namespace gb::klotski {

KlotskiScene::KlotskiScene(std::unique_ptr<GameServices> services, Rng* rng)
    : GameScene(GameType::Klotski, std::move(services)),
      timer_(engine::MainScheduler()),
      wake_(engine::MainScheduler()) {
  engine::Node& screen = BuildScreen();
  screen_ = &screen;
  view_ = std::make_unique<KlotskiScreenView>(screen, Services());
  manager_ = std::make_unique<KlotskiManager>(*view_, store_, timer_, rng ? *rng : MainRng());
  view_->Attach(*manager_);
  view_->Tiles().onPress = [this](int point) {
    if (!view_->BoardCovered()) manager_->OntouchStart(point);
  };
  view_->Tiles().onRelease = [this] { manager_->OnTouchEnd(); };
  WireButtons(screen);
  // The box's shared panels are placed under the screen's UI root, above the game.
  CreateUiRoot();
}

KlotskiScene::~KlotskiScene() {
  if (inst_ == this) inst_ = nullptr;
}

engine::Node& KlotskiScene::BuildScreen() {
  engine::Node& root = Root();
  if (engine::Node* screen = Spawn("Klotski", root)) return *screen;
  engine::Node& empty = *root.CreateChild("Klotski");
  empty.SetSize({engine::kDesignWidth, engine::kDesignHeight});
  return empty;
}

void KlotskiScene::WireButtons(engine::Node& screen) {
  OnClick(screen, "Top/BtnHome", [this] { manager_->OnHomeClick(); });
  OnClick(screen, "Top/BtnSize", [this] { manager_->OnShowSelectClick(); });
  OnClick(screen, "Top/BtnRank", [this] { manager_->OnRankClick(); });
  OnClick(screen, "Top/BtnSet", [this] { manager_->OnOpenSetClick(); });
  OnClick(screen, "BtnStart", [this] { manager_->OnStartClick(); });
}

void KlotskiScene::EnterGame() {
  inst_ = this;
  manager_->Open();
}

void KlotskiScene::ExitGame() {
  manager_->Close();
  view_->CloseSuccessPanel();
  wake_.CancelAll();
  wakeHandle_ = 0;
  if (inst_ == this) inst_ = nullptr;
}

void KlotskiScene::Update(double dt) {
  ShowButtonsLive();
  // Time under the box's panels (settings, back home) is not play: the clock waits.
  if (!view_->BoardCovered()) manager_->Tick(dt);
  if (manager_->ClockRunning() && !view_->BoardCovered()) {
    WakeAtNextSecond();
  } else if (wakeHandle_ != 0) {
    wake_.Cancel(wakeHandle_);
    wakeHandle_ = 0;
  }
}

// The screen's buttons do nothing until the guide is done, so they look it.
void KlotskiScene::ShowButtonsLive() {
  const bool live = manager_->isCompleteGuide();
  if (buttonsLive_ && *buttonsLive_ == live) return;
  buttonsLive_ = live;
  for (const char* path : {"Top/BtnHome", "Top/BtnSize", "Top/BtnRank", "Top/BtnSet"}) {
    engine::Node* node = screen_->Find(path);
    if (auto* button = node != nullptr ? node->Get<engine::Button>() : nullptr) {
      button->SetInteractable(live);
    }
  }
}

// The frame loop sleeps while nothing animates or is due; the clock's text changes at each
// whole second, so one wake-up is kept pending for the next.
void KlotskiScene::WakeAtNextSecond() {
  if (wakeHandle_ != 0) return;
  const double t = manager_->GetTotalTime();
  const double untilNext = std::floor(t) + 1.0 - t;
  wakeHandle_ = wake_.After(untilNext, [this] { wakeHandle_ = 0; });
}

// The shared settings panel restarts the game through this while the screen is open.
GameHooks KlotskiScene::Hooks() {
  GameHooks hooks;
  hooks.restart = [this] { manager_->RestartFromSettings(); };
  return hooks;
}

bool KlotskiScene::CloseOwnTopWindow() {
  if (view_->SuccessPanelOpen()) {
    manager_->CloseSuccessPanel();
    return true;
  }
  if (view_->SelectPanelOpen()) {
    manager_->CloseSelectPanel();
    return true;
  }
  // The guide refuses the way home, as its home button does: Escape is taken and does nothing.
  return !manager_->isCompleteGuide();
}

// Full keyboard play: on the success panel Enter or Space restarts, on the size panel the digits
// 3 to 8 choose a size, and on the board the arrows slide and Enter or Space starts.
void KlotskiScene::OnGameKey(const engine::KeyEvent& key) {
  if (view_->SuccessPanelOpen()) {
    if (IsStartKey(key.name)) manager_->OnSuccessRestartClick();
    return;
  }
  if (view_->SelectPanelOpen()) {
    if (auto size = SizeForKey(key.name)) manager_->OnSelectClick(*size);
    return;
  }
  if (auto md = MoveForKey(key.name)) {
    manager_->KeyMove(*md);
  } else if (IsStartKey(key.name) && view_->StartButtonVisible()) {
    manager_->OnStartClick();
  }
}

void KlotskiScene::OnLanguageChanged() {
  view_->RefreshTexts();
  manager_->OnUpdateLanguage();
}

std::unique_ptr<engine::Scene> MakeKlotskiScene() {
  return std::make_unique<KlotskiScene>();
}

}  // namespace gb::klotski

// The game's row in the box's catalogue, registered as the program starts.
namespace gb::games::sliding {
namespace {

constexpr GameEntry kRow{
    .type = GameType::Klotski,
    .scene = "Klotski",
    .makeScene = gb::klotski::MakeKlotskiScene,
    .module = "Klotski",
    .folder = "sliding",
    .nameKey = "NumberPuzzle",
    .cardArt = "Game_Klotski",
    .accent = gb::look::kAccentSliding,
    .homeSlot = 4,
    .lookIndex = 2,
    .adGame = AdGameType::Klotski,
    .lastGameCode = "4",
    .scoreForm = ScoreForm::Seconds,
};
const GameRegistration kRegistered{kRow};

}  // namespace

const GameEntry& Row() {
  return kRow;
}

}  // namespace gb::games::sliding
