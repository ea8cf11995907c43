/*
 * Builds the sliding merge screen from its template and turns clicks, touches and desktop keys
 * into calls on the rules' manager. The manager reports back to the view, and the view reaches the
 * manager for its panels, so the constructor makes both and then links them. Requests for the
 * box's own panels go through Services() instead. Opening and closing the game follow EnterGame
 * and ExitGame, not construction. The last part registers the game's catalogue row as the program
 * starts.
 */
#include "games/merge/screen/CompoundScene.h"

#include "engine/base/Log.h"
#include "engine/scene/DragArea.h"
#include "engine/time/Scheduler.h"
#include "games/merge/screen/ScreenParts.h"
#include "persistence/CookieDefs.h"
#include "resources/SoundManager.h"
#include "shell/GameCatalogue.h"
#include "shell/GameKeys.h"
#include "shell/GoalLine.h"
#include "shell/ShellLook.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

// The goal line sits over the board's top row (board units: its centre at the origin).
constexpr engine::Vec2 kGoalAt{0, 250};

}  // namespace

// The order is fixed by references: the view takes timer_, and the manager takes the view, store_
// and timer_. Members are destroyed in reverse, so the manager goes before the view, and both go
// before the store and timer they use.
CompoundScene::CompoundScene(std::unique_ptr<GameServices> services, Rng* rng)
    : GameScene(GameType::Compound, std::move(services)), timer_(engine::MainScheduler()) {
  engine::Node& screen = BuildScreen();
  view_ = std::make_unique<CompoundScreenView>(screen, Services(), timer_);
  manager_ = std::make_unique<CompoundManager>(*view_, store_, timer_, rng ? *rng : MainRng());
  view_->Attach(*manager_);
  // The handlers wired here read manager_ and view_ when input arrives, so both objects must exist
  // before a click or touch can be delivered.
  WireButtons(screen);
  WireSwipes(screen);
  // The box's shared panels are placed under the screen's UI root, above the game.
  CreateUiRoot();
}

CompoundScene::~CompoundScene() {}

engine::Node& CompoundScene::BuildScreen() {
  engine::Node& root = Root();
  root.SetSize({engine::kDesignWidth, engine::kDesignHeight});
  // Without the template an empty node of the same name and size takes its place, so the
  // constructor still has a screen to pass on and the "Compound/..." lookups fail softly at their
  // null checks.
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
  if (engine::Node* top = screen.Find("Top")) {
    goal::AddHelpButton(*top, {-190, 585}, 72, look::kAccentMerge, [this] {
      SoundManager::Inst().PlayButton();
      ShowGoal();
    });
  }
}

void CompoundScene::WireSwipes(engine::Node& screen) {
  engine::Node* area = screen.Find("SwipeArea");
  auto* drag = area != nullptr ? area->Get<engine::DragArea>() : nullptr;
  if (drag == nullptr) {
    engine::LogError("Compound: the screen template has no SwipeArea; touches cannot swipe");
    return;
  }
  drag->onPress = [this](const engine::TouchEvent& e) { manager_->OntouchStart(e.design); };
  // Only movement is held back while something covers the board. Press and release still reach the
  // manager, so a touch that began before a panel opened is also ended.
  drag->onDrag = [this](const engine::TouchEvent& e) {
    if (!view_->BoardCovered()) manager_->OnTouchMove(e.design);
  };
  drag->onRelease = [this](const engine::TouchEvent&) { manager_->OnTouchEnd(); };
  // A cancelled touch ends like a release; otherwise the manager would never hear that the touch
  // is over.
  drag->onCancel = [this] { manager_->OnTouchEnd(); };
}

// The rules open first, then the goal line is laid over the board. This uses the first-time
// variant, keyed by "Compound", while ShowGoal answers the help button on each click.
void CompoundScene::EnterGame() {
  manager_->Open();
  if (engine::Node* board = Root().Find("Compound/Board"))
    goal::ShowFirstTime(*board, kGoalAt, "Compound", StringKey::MergeGoal);
}

void CompoundScene::ShowGoal() {
  if (engine::Node* board = Root().Find("Compound/Board"))
    goal::Show(*board, kGoalAt, StringKey::MergeGoal);
}

void CompoundScene::ExitGame() {
  manager_->Close();
}

bool CompoundScene::CloseOwnTopWindow() {
  return view_->CloseTopPanel();
}

void CompoundScene::OnGameKey(const engine::KeyEvent& key) {
  if (auto md = DirectionForKey(key.name)) {
    manager_->Swipe(*md);
  } else if (IsUndoKey(key.name)) {
    manager_->OnBackClick();
  }
}

void CompoundScene::OnHomeClick() {
  SoundManager::Inst().PlayButton();
  Services().ShowBackHome();
}

void CompoundScene::OnSetClick() {
  SoundManager::Inst().PlayButton();
  Services().ShowSettings();
}

void CompoundScene::OnRankClick() {
  SoundManager::Inst().PlayButton();
  Services().ShowRank();
}

void CompoundScene::OnShopClick() {
  SoundManager::Inst().PlayButton();
  Services().ShowShop();
}

// The box's failure and settings panels restart the game and read its score through these while
// the screen is open.
GameHooks CompoundScene::Hooks() {
  // Both hooks capture this screen and look up manager_ when called, so they must not be called
  // after the screen is destroyed.
  GameHooks hooks;
  hooks.restart = [this] { manager_->RestartGame(); };
  hooks.currentScore = [this] { return manager_->GetCurScore(); };
  return hooks;
}

std::unique_ptr<engine::Scene> MakeCompoundScene() {
  return std::make_unique<CompoundScene>();
}

}  // namespace gb

// The game's row in the box's catalogue, registered as the program starts.
namespace gb::games::merge {
namespace {

constexpr GameEntry kRow{
    .type = GameType::Compound,
    .scene = "Compound",
    .makeScene = MakeCompoundScene,
    .module = "Compound",
    .folder = "merge",
    .nameKey = "Game4",
    .cardArt = "Game_Compound",
    .accent = gb::look::kAccentMerge,
    .homeSlot = 3,
    .lookIndex = 1,
    .bestKey = CookieDefs::CompoundHighestScore,
    .adGame = AdGameType::Compound,
    .lastGameCode = "3",
};
// kRow is constexpr and so is ready before this object's constructor runs, whatever the start-up
// order of other source files.
const GameRegistration kRegistered{kRow};

}  // namespace

const GameEntry& Row() {
  return kRow;
}

}  // namespace gb::games::merge
