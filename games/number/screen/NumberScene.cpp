/*
 * Joins the number game's rules to its screen: the constructor builds the node tree, then the
 * view, then the manager, and wires buttons and touches to them. A press, drag or release arrives
 * in design units, is turned into a column or a cell through NumberLayout and handed to the
 * manager, while the view draws the aim highlight. A press on a cell with the hammer armed is kept
 * in hammerCell_ until its release or cancel, so later events know which kind of gesture they
 * belong to. The catalogue row at the end lets the box find and make this scene.
 */
#include "games/number/screen/NumberScene.h"

#include "engine/base/Log.h"
#include "engine/scene/DragArea.h"
#include "engine/time/Scheduler.h"
#include "games/number/screen/NumberKeys.h"
#include "games/number/screen/NumberLayout.h"
#include "games/number/screen/ScreenLookup.h"
#include "persistence/CookieDefs.h"
#include "resources/SoundManager.h"
#include "shell/GameCatalogue.h"
#include "shell/ShellLook.h"

namespace gb {

NumberScene::NumberScene(std::unique_ptr<GameServices> services, Rng* rng)
    : GameScene(GameType::NumberGame, std::move(services)),
      timer_(engine::MainScheduler()),
      store_(GameType::NumberGame) {
  // The view and the manager share one generator, so an Rng passed in steers the effects as well
  // as the rules.
  Rng& random = rng != nullptr ? *rng : MainRng();
  engine::Node& screen = BuildScreen();
  view_ = std::make_unique<NumberScreenView>(screen, Services(), random);
  // view_ is declared before manager_, so the manager is destroyed first and the view, store and
  // timer it was given outlive it.
  manager_ = std::make_unique<NumberManager>(*view_, store_, timer_, random);
  view_->Attach(*manager_);
  WireButtons(screen);
  WireTouches(screen);
  // The box's shared panels are placed under the screen's UI root, above the game.
  CreateUiRoot();
}

NumberScene::~NumberScene() {}

engine::Node& NumberScene::BuildScreen() {
  engine::Node& root = Root();
  // If the template cannot be spawned, an empty node of full design size takes its place, so the
  // view still has a root to hang its pieces on.
  if (engine::Node* screen = SpawnNumberTemplate("Number", root)) return *screen;
  engine::Node& empty = *root.CreateChild("Number");
  empty.SetSize({engine::kDesignWidth, engine::kDesignHeight});
  return empty;
}

void NumberScene::WireButtons(engine::Node& screen) {
  OnNumberClick(screen, "Top/BtnHome", [this] { OnHomeClick(); });
  OnNumberClick(screen, "Top/BtnSet", [this] { openPausePanel(); });
  OnNumberClick(screen, "Top/BtnShop", [this] { OnShopClick(); });
  OnNumberClick(screen, "Top/BtnRank", [this] { showRank(); });
  OnNumberClick(screen, "Bottom/BtnHammer", [this] { manager_->showHammerPanel(); });
  OnNumberClick(screen, "Bottom/BtnFresh", [this] { manager_->showFreshPanel(); });
  OnNumberClick(screen, "ScoreRow/BtnGift", [this] { manager_->GiftClick(); });
}

void NumberScene::WireTouches(engine::Node& screen) {
  engine::Node* area = screen.Find("TouchArea");
  auto* drag = area != nullptr ? area->Get<engine::DragArea>() : nullptr;
  // Only touch is lost by returning here: the buttons were wired before this call, and keys come
  // in through OnGameKey.
  if (drag == nullptr) {
    engine::LogError("Number: the screen template has no TouchArea; the board takes no touch");
    return;
  }
  drag->onPress = [this](const engine::TouchEvent& e) { OnPress(e.design); };
  drag->onDrag = [this](const engine::TouchEvent& e) { OnDrag(e.design); };
  drag->onRelease = [this](const engine::TouchEvent& e) { OnRelease(e.design); };
  // A cancelled touch forgets the hammer cell and the highlight without telling the manager, so
  // the cancel itself causes neither a shot nor a blow.
  drag->onCancel = [this] {
    hammerCell_.reset();
    view_->Highlight(-1);
  };
}

void NumberScene::OnPress(engine::Vec2 design) {
  if (view_->BoardCovered()) return;
  // While the hammer is armed the board's cells take taps; the launcher row still shoots.
  hammerCell_ = manager_->IsUseHammer() ? NumberLayout::CellAt(design) : std::nullopt;
  if (hammerCell_) return;
  const int col = NumberLayout::ColumnAt(design.x);
  manager_->OnTouchStart(col);
  // The column is read back after OnTouchStart, so the highlight shows the manager's aim and not
  // the raw touch. A waiting id of 0 counts as no block to aim.
  if (manager_->UserCanOperate() && manager_->WaitingId() != 0 && !manager_->IsUseHammer())
    view_->Highlight(manager_->AimedColumn());
}

void NumberScene::OnDrag(engine::Vec2 design) {
  // A gesture that began as a hammer blow stays one: dragging changes neither the aim nor the
  // target cell.
  if (hammerCell_ || view_->BoardCovered()) return;
  manager_->OnTouchMove(NumberLayout::ColumnAt(design.x));
  if (manager_->UserCanOperate() && manager_->WaitingId() != 0 && !manager_->IsUseHammer())
    view_->Highlight(manager_->AimedColumn());
}

void NumberScene::OnRelease(engine::Vec2 design) {
  view_->Highlight(-1);
  if (hammerCell_) {
    // The blow lands on the cell that was pressed, wherever the finger lifts. The cell is copied
    // and cleared first, so no gesture is pending while the manager acts on it.
    const NumberCell at = *hammerCell_;
    hammerCell_.reset();
    manager_->OnTouchHammer(at.Row, at.Col);
    return;
  }
  // A panel that came up between press and release stops the shot.
  if (view_->BoardCovered()) return;
  manager_->OnTouchEnd(NumberLayout::ColumnAt(design.x));
}

void NumberScene::OnGameKey(const engine::KeyEvent& key) {
  switch (NumberKeyFor(key.name)) {
    case NumberKey::AimLeft:
      // The manager moves its column first and is then asked for it, so the highlight follows what
      // it accepted.
      manager_->AimBy(-1);
      view_->Highlight(manager_->AimedColumn());
      break;
    case NumberKey::AimRight:
      manager_->AimBy(1);
      view_->Highlight(manager_->AimedColumn());
      break;
    case NumberKey::Shoot:
      view_->Highlight(-1);
      manager_->ShootAimed();
      break;
    case NumberKey::None:
      break;
  }
}

void NumberScene::EnterGame() {
  manager_->Open();
}

void NumberScene::ExitGame() {
  manager_->Close();
}

void NumberScene::OnLanguageChanged() {
  manager_->OnUpdateLanguage();
  view_->RefreshTexts();
}

void NumberScene::OnHomeClick() {
  SoundManager::Inst().PlayButton();
  Services().ShowBackHome();
}

void NumberScene::openPausePanel() {
  // This return comes before the click sound, so a refused press is silent.
  if (manager_->GuideRunning() || manager_->IsShowAnim()) return;
  SoundManager::Inst().PlayButton();
  view_->RemovePraise();
  Services().ShowSettings();
}

void NumberScene::showRank() {
  Services().ShowRank();
}

void NumberScene::OnShopClick() {
  SoundManager::Inst().PlayButton();
  Services().ShowShop();
}

// The box's failure and settings panels restart the game and read its score through these while
// the screen is open.
GameHooks NumberScene::Hooks() {
  // The hooks capture this, so they must not be called after the scene is gone. Each reads
  // manager_ when it is called.
  GameHooks hooks;
  hooks.restart = [this] { manager_->RestartGame(); };
  hooks.currentScore = [this] { return manager_->CurScore(); };
  hooks.newBest = [this] { return manager_->IsGetHighScore(); };
  return hooks;
}

std::unique_ptr<engine::Scene> MakeNumberScene() {
  return std::make_unique<NumberScene>();
}

}  // namespace gb

// The game's row in the box's catalogue, registered as the program starts.
namespace gb::games::number {
namespace {

// Designated initialisers must keep the order of GameEntry's fields, so a new one goes in at its
// declared place.
constexpr GameEntry kRow{
    .type = GameType::NumberGame,
    .scene = "Number",
    .makeScene = MakeNumberScene,
    .module = "Number",
    .folder = "number",
    .nameKey = "Game3",
    .cardArt = "Game_Number",
    .accent = gb::look::kAccentNumber,
    .homeSlot = 2,
    .lookIndex = 0,
    .bestKey = CookieDefs::NumberHightestScore,
    .adGame = AdGameType::NumberGame,
    .lastGameCode = "0",
    .gameMusic = {"Number", "number_bg", 0.4f},
    .failFreeCoins = false,
    .failHomeAsks = false,
};
// Constructing this object does the registering. kRow is constexpr, so it is complete before any
// start-up code runs.
const GameRegistration kRegistered{kRow};

}  // namespace

const GameEntry& Row() {
  return kRow;
}

}  // namespace gb::games::number
