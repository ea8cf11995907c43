/*
 * Joins the star rules to the engine: the constructor builds the node tree, gives the manager its
 * view, store and timer, and hooks up the inputs, but the manager is opened only in EnterGame.
 * Finger, pointer and keys end in two manager calls, TapCell to play a cell and HoverCell to
 * preview one. pressed_ holds the cell of a press until its release, and cursor_ the keyboard's
 * cell, whose preview comes back once a finger lifts. The last part describes the game to the
 * catalogue.
 */
#include "games/star/screen/PopStarScene.h"

#include "engine/base/Log.h"
#include "engine/scene/DragArea.h"
#include "engine/scene/NodeTweens.h"
#include "engine/time/Scheduler.h"
#include "games/star/screen/StarLook.h"
#include "games/star/screen/StarParts.h"
#include "games/star/screen/StarSettingsRow.h"
#include "persistence/CookieDefs.h"
#include "resources/SoundManager.h"
#include "shell/GameCatalogue.h"
#include "shell/GameKeys.h"
#include "shell/GoalLine.h"
#include "shell/ShellLook.h"
#include "shell/ShellPanel.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

// The goal line sits over the board's top rows, clear of the score and the props.
constexpr engine::Vec2 kGoalAt{0, 110};

// Turns CellAt's off-board answer, Row -1, into an empty optional, so a point outside the board
// can neither start nor finish a tap.
std::optional<StarCell> BoardCell(engine::Vec2 design) {
  const StarCell cell = star_look::CellAt(design);
  if (cell.Row < 0) return std::nullopt;
  return cell;
}

constexpr double kDecorationAwakeSeconds = 10.0;
constexpr float kDecorationDegreesPerSecond = 60.0f;
// The spin is background: ten turns of six degrees a second, the loop asleep in between.
constexpr double kDecorationStepSeconds = 0.1;

}  // namespace

// The order matters: the manager is built on the view, so the view comes first and learns of the
// manager afterwards through Attach. The input handlers use both, so they are wired last.
PopStarScene::PopStarScene(std::unique_ptr<GameServices> services, Rng* rng)
    : GameScene(GameType::PopStar, std::move(services)), timer_(engine::MainScheduler()) {
  engine::Node& screen = BuildScreen();
  view_ = std::make_unique<StarScreenView>(screen, Services());
  manager_ = std::make_unique<StarManager>(*view_, store_, timer_, rng ? *rng : MainRng());
  view_->Attach(*manager_);
  WireButtons(screen);
  WireBoard(screen);
  // The box's shared panels are placed under the screen's UI root, above the game.
  CreateUiRoot();
}

// Members go in reverse order of declaration, so manager_ is destroyed before the view, store and
// timer it was built with. Keep that order in the header.
PopStarScene::~PopStarScene() {}

engine::Node& PopStarScene::BuildScreen() {
  engine::Node& root = Root();
  root.SetSize({engine::kDesignWidth, engine::kDesignHeight});
  if (engine::Node* screen = SpawnStarTemplate("PopStar", root)) return *screen;
  // Without the template an empty node of the same name and size lets the constructor go on;
  // lookups below it then find nothing, which is why their results are checked.
  engine::Node& empty = *root.CreateChild("PopStar");
  empty.SetSize({engine::kDesignWidth, engine::kDesignHeight});
  return empty;
}

void PopStarScene::WireButtons(engine::Node& screen) {
  OnStarClick(screen, "Top/BtnHome", [this] { OnHomeClick(); });
  OnStarClick(screen, "Top/BtnPause", [this] { OnPauseClick(); });
  OnStarClick(screen, "Top/CoinChip/BtnShop", [this] { OnShopClick(); });
  OnStarClick(screen, "Top/BtnRank", [this] { OnRankClick(); });
  if (engine::Node* top = screen.Find("Top")) {
    goal::AddHelpButton(*top, {215, 600}, 88, look::kAccentStar, [this] {
      SoundManager::Inst().PlayButton();
      ShowGoal();
    });
  }
  OnStarClick(screen, "Props/BtnHammer", [this] {
    SoundManager::Inst().PlayButton();
    manager_->ShowHammerPanel();
  });
  OnStarClick(screen, "Props/BtnFresh", [this] {
    SoundManager::Inst().PlayButton();
    manager_->ShowFreshPanel();
  });
  OnStarClick(screen, "Props/BtnMagic", [this] {
    SoundManager::Inst().PlayButton();
    manager_->ShowMagicPanel();
  });
  // i is captured by value, since the loop variable is gone when a click comes. The manager gets
  // the place in the picker, 0 to 3, not a colour.
  for (int i = 0; i < 4; ++i) {
    OnStarClick(screen, "Middle/ColorPicker/Color" + std::to_string(i),
                [this, i] { manager_->ChangeColor(i); });
  }
}

// A tap is a press and a release on the same cell; while the finger is down the group under it is
// previewed with its worth.
void PopStarScene::WireBoard(engine::Node& screen) {
  engine::Node* area = screen.Find("Board/TouchArea");
  auto* drag = area != nullptr ? area->Get<engine::DragArea>() : nullptr;
  if (drag == nullptr) {
    engine::LogError("PopStar: the screen template has no Board/TouchArea; taps cannot reach it");
    return;
  }
  drag->onPress = [this](const engine::TouchEvent& e) {
    WakeDecorations();
    pressed_ = BoardCell(e.design);
    manager_->HoverCell(pressed_);
  };
  drag->onDrag = [this](const engine::TouchEvent& e) { manager_->HoverCell(BoardCell(e.design)); };
  drag->onRelease = [this](const engine::TouchEvent& e) {
    const std::optional<StarCell> at = BoardCell(e.design);
    // pressed_ is copied and then emptied, so a press serves one release at most. Press on row 2,
    // column 3 and release on column 4, and the cells differ: no tap. A release off the board or
    // while the board is covered gives none either.
    const std::optional<StarCell> from = pressed_;
    pressed_.reset();
    if (at && from && *at == *from && !view_->BoardCovered()) manager_->TapCell(*at);
    // The preview returns to the keyboard cursor's group; with no cursor shown, cursor_ is empty
    // and nothing is hovered.
    manager_->HoverCell(cursor_);
  };
  drag->onCancel = [this] {
    pressed_.reset();
    manager_->HoverCell(cursor_);
  };
}

void PopStarScene::EnterGame() {
  // Writing back what was read settles the stored value: anything but "1" becomes "0". It runs
  // before Open, so the choice is already set when the game starts.
  SetSymbols(store_.GetString(StarDefs::SymbolsKey) == "1");
  manager_->Open();
  WakeDecorations();
  if (engine::Node* board = Root().Find("PopStar/Board"))
    goal::ShowFirstTime(*board, kGoalAt, "PopStar", StringKey::StarGoal);
}

void PopStarScene::ShowGoal() {
  if (engine::Node* board = Root().Find("PopStar/Board"))
    goal::Show(*board, kGoalAt, StringKey::StarGoal);
}

void PopStarScene::SetSymbols(bool on) {
  store_.SetString(StarDefs::SymbolsKey, on ? "1" : "0");
  view_->SetSymbols(on);
}

void PopStarScene::WakeDecorations() {
  engine::Node* decorations = view_->Screen().Find("Decorations");
  if (decorations == nullptr) return;
  for (const auto& child : decorations->Children()) {
    engine::Node& deco = *child;
    // The running spin is stopped first, so input during a spin prolongs it from the angle reached
    // instead of adding a second one. Each wake turns 60 x 10 = 600 degrees, 6 degrees every 0.1
    // s.
    engine::MainTweens().KillOwner(&deco);
    // Clockwise is negative: rotations count counter-clockwise.
    const float turn = kDecorationDegreesPerSecond * static_cast<float>(kDecorationAwakeSeconds);
    engine::RunTween(deco, engine::tw::Stepped(engine::RotateTo(deco, deco.Rotation() - turn,
                                                                kDecorationAwakeSeconds),
                                               kDecorationStepSeconds));
  }
}

void PopStarScene::OnHover(engine::Vec2 design) {
  if (Covered()) {
    manager_->HoverCell(std::nullopt);
    return;
  }
  manager_->HoverCell(BoardCell(design));
}

void PopStarScene::ExitGame() {
  manager_->Close();
}

bool PopStarScene::CloseOwnTopWindow() {
  return view_->CloseTopPanel();
}

void PopStarScene::OnGameKey(const engine::KeyEvent& key) {
  WakeDecorations();
  if (auto md = DirectionForKey(key.name)) {
    switch (*md) {
      case MoveDirection::Left:
        MoveCursor(0, -1);
        break;
      case MoveDirection::Right:
        MoveCursor(0, 1);
        break;
      case MoveDirection::Up:
        MoveCursor(1, 0);
        break;
      case MoveDirection::Down:
        MoveCursor(-1, 0);
        break;
    }
  } else if (IsConfirmKey(key.name)) {
    // With no cursor yet, confirm only shows it, so the player sees which cell is meant before the
    // next press plays it.
    if (!cursor_) {
      ShowCursor();
      return;
    }
    manager_->TapCell(*cursor_);
  }
}

void PopStarScene::MoveCursor(int dRow, int dCol) {
  if (!cursor_) {
    ShowCursor();
    return;
  }
  // Clamping stops the cursor at the edges: Left on column 0 gives -1, which becomes 0 again.
  cursor_->Row = std::clamp(cursor_->Row + dRow, 0, StarDefs::RowCount - 1);
  cursor_->Col = std::clamp(cursor_->Col + dCol, 0, StarDefs::ColCount - 1);
  ShowCursor();
}

// The first key shows the cursor on the bottom-left star, where the board is always filled.
void PopStarScene::ShowCursor() {
  if (!cursor_) cursor_ = StarCell{0, 0};
  if (engine::Node* node = view_->Screen().Find("Board/Cursor")) {
    node->SetActive(true);
    node->SetPosition(star_look::getPositionByIndex(*cursor_));
  }
  manager_->HoverCell(cursor_);
}

void PopStarScene::OnLanguageChanged() {
  manager_->UpdateView();
  view_->RefreshTexts();
}

void PopStarScene::OnHomeClick() {
  SoundManager::Inst().PlayButton();
  Services().ShowBackHome();
}

void PopStarScene::OnPauseClick() {
  SoundManager::Inst().PlayButton();
  // The settings must open before Top is asked for a panel, or the row could not land in them.
  // When no panel is open, the row is left out.
  Services().ShowSettings();
  // The colour-blind symbols switch is this game's line in the box's settings panel.
  if (ShellPanel* panel = ShellPanel::Top()) {
    StarSettingsRow::AddTo(panel->GetNode(), view_->SymbolsShown(),
                           [this](bool on) { SetSymbols(on); });
  }
}

void PopStarScene::OnRankClick() {
  SoundManager::Inst().PlayButton();
  Services().ShowRank();
}

void PopStarScene::OnShopClick() {
  SoundManager::Inst().PlayButton();
  Services().ShowShop();
}

// The box's failure and settings panels restart the game and read its score through these while
// the screen is open.
GameHooks PopStarScene::Hooks() {
  GameHooks hooks;
  hooks.restart = [this] { manager_->RestartGame(); };
  hooks.currentScore = [this] { return manager_->GetCurScore(); };
  return hooks;
}

std::unique_ptr<engine::Scene> MakePopStarScene() {
  return std::make_unique<PopStarScene>();
}

}  // namespace gb

// The game's row in the box's catalogue, registered as the program starts.
namespace gb::games::star {
namespace {

constexpr GameEntry kRow{
    .type = GameType::PopStar,
    .scene = "PopStar",
    .makeScene = MakePopStarScene,
    .module = "PopStar",
    .folder = "star",
    .nameKey = "Game2",
    .cardArt = "Game_PopStar",
    .accent = gb::look::kAccentStar,
    .homeSlot = 1,
    .lookIndex = 0,
    .bestKey = CookieDefs::PopStarHightestScore,
    .adGame = AdGameType::PopStar,
    .lastGameCode = "2",
    .gameMusic = {"PopStar", "StarBg"},
};
// Constructing this object does the registering, during static initialisation. kRow is constexpr
// and so is ready before that, in whatever order the program's source files are initialised.
const GameRegistration kRegistered{kRow};

}  // namespace

const GameEntry& Row() {
  return kRow;
}

}  // namespace gb::games::star
