#include "games/block/screen/StartupScene.h"

#include "core/App.h"
#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/Sprite.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/screen/BlockLook.h"
#include "games/block/screen/BlockUnits.h"
#include "games/block/screen/StartupComponent.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "resources/SoundManager.h"
#include "shell/GameCatalogue.h"
#include "shell/GameHooks.h"
#include "shell/ShellLook.h"
#include "ui/manager/UIRoot.h"

namespace gb::block {
namespace {

engine::Node* Anchor(engine::Node& root, std::string name) {
  engine::Node* anchor = root.CreateChild(std::move(name));
  anchor->SetSize({engine::kDesignWidth, engine::kDesignHeight});
  return anchor;
}

void WireApp() {
  App& app = App::Inst();
  app.ShowGamePage = [] { GamePageCtrl::Show(); };
  app.StopSound = [](std::string_view name) { SoundManager::Inst().StopSound(name); };
  app.PlaySound = [](std::string_view name, bool isLoop, std::string_view module) {
    SoundManager::Inst().PlaySound(module, name, isLoop);
  };
  if (SoundManager::Inst().ButtonAssetPath().empty()) {
    SoundManager::Inst().SetButton("Tetris", "button");
  }
}

// What the shared settings and failure panels ask of the block puzzle.
GameHooks BlockHooks() {
  GameHooks hooks;
  hooks.restart = [] { EventManager::Inst().DispatchEvent(EventDefs::EventRestartGame); };
  hooks.currentScore = [] {
    engine::Node* page = UIManager::Inst().FindLoaded(gb::UIType::Page, "GamePage");
    auto* ctrl = page != nullptr ? page->Get<GamePageCtrl>() : nullptr;
    return ctrl != nullptr ? ctrl->ShownScore() : 0;
  };
  return hooks;
}

}  // namespace

StartupScene::StartupScene(std::unique_ptr<GameServices> services)
    : GameScene(GameType::Tetris, std::move(services)) {
  // The game page reports the game's start and end when it opens and closes.
  ReportStartAndEndYourself();
  // The last screen's board and prompt went with it.
  GameItemCtrl::GameCtrl = nullptr;
  GameItemCtrl::PlaceShapeCtrl = nullptr;
  GamePageCtrl::promptCtrl = nullptr;

  engine::Node& root = Root();
  root.SetSize({engine::kDesignWidth, engine::kDesignHeight});
  engine::Node* ui = root.CreateChild("UIRoot");
  ui->SetSize(root.Size());
  engine::Node* background = Anchor(*ui, "Background");
  background->Add<engine::Sprite>(SpritePath("UI/bg"));
  engine::Node* game = Anchor(*ui, "GameAnchor");
  game->SetPosition(kCameraPosition);
  game->Add<engine::Camera2D>(kCameraOrthographicSize);
  engine::Node* page = Anchor(*ui, "PageAnchor");
  Anchor(*ui, "PromptAnchor");
  engine::Node* window = Anchor(*ui, "WindowAnchor");
  engine::Node* widget = Anchor(*ui, "WidgetAnchor");
  ui->Add<UIRoot>(page, window, widget, game);

  root.CreateChild("Startup")->Add<StartupComponent>();
}

GameHooks StartupScene::Hooks() {
  return BlockHooks();
}

void StartupScene::EnterGame() {
  WireApp();
  // The home starts the block puzzle without asking about its saved game: a game left in the
  // middle is simply continued (a new one is a restart away), so no progress is ever lost.
  if (GameDataManager::HasUsableData(GameType::Tetris)) GameDataManager::SetLoad(true);
  if (engine::Node* startup = Root().Find("Startup")) {
    if (auto* component = startup->Get<StartupComponent>()) component->Start();
  }
}

void StartupScene::OnGameKey(const engine::KeyEvent& key) {
  keys_.OnKey(key.name);
}

bool StartupScene::CloseOwnTopWindow() {
  // A shape held from the keyboard goes back to its slot first.
  if (keys_.PutBackHeld()) return true;
  const auto& open = UIManager::Inst().OpenWindows();
  if (open.empty()) return false;
  engine::Node* top = UIManager::Inst().FindLoaded(gb::UIType::Window, open.back());
  if (top == nullptr) return false;
  if (auto* prop = top->Get<PropWindowCtrl>()) {
    prop->OnClickClose();
  } else if (auto* bomb = top->Get<BombWindowCtrl>()) {
    bomb->Close();
  } else if (auto* pause = top->Get<PauseWindowCtrl>()) {
    pause->Close();
  } else {
    return false;  // the rescue, score and settlement windows are answered, not dismissed
  }
  return true;
}

std::unique_ptr<engine::Scene> MakeStartupScene() {
  return std::make_unique<StartupScene>();
}

}  // namespace gb::block

// The game's row in the box's catalogue, registered as the program starts.
namespace gb::games::block {
namespace {

constexpr GameEntry kRow{
    .type = GameType::Tetris,
    .scene = "Startup",
    .makeScene = gb::block::MakeStartupScene,
    .module = "Tetris",
    .folder = "block",
    .nameKey = "Game1",
    .cardArt = "Game_Tetris",
    .accent = gb::look::kAccentBlock,
    .homeSlot = 0,
    .lookIndex = 0,
    .bestKey = CookieDefs::CookieHighestScore,
    .adGame = AdGameType::Tetris,
    .lastGameCode = "1",
    .boardMusic = true,
    // The block puzzle asks on its own screen.
    .asksToContinue = false,
};
const GameRegistration kRegistered{kRow};

}  // namespace

const GameEntry& Row() {
  return kRow;
}

}  // namespace gb::games::block
