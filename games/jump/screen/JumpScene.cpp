#include "games/jump/screen/JumpScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/DragArea.h"
#include "engine/time/Scheduler.h"
#include "persistence/CookieDefs.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "shell/GameCatalogue.h"
#include "shell/ShellLook.h"

namespace gb {
namespace {

bool IsJumpKey(const std::string& name) {
  return name == "Space";
}

}  // namespace

JumpScene::JumpScene(std::unique_ptr<GameServices> services)
    : GameScene(GameType::Jump, std::move(services)), timer_(engine::MainScheduler()) {
  engine::Node& screen = BuildScreen();
  view_ = std::make_unique<JumpScreenView>(screen, timer_);
  manager_ = std::make_unique<JumpManager>(*view_, store_, timer_);
  view_->Attach(
      *manager_, [this] { Restart(); }, [this] { Services().LoadHome(); });
  WireInput(screen);
  // The box's shared panels are placed under the screen's UI root, above the game.
  CreateUiRoot();
}

JumpScene::~JumpScene() {
  // Callbacks owned by this scene, such as the one Update asks for, must not outlive it.
  engine::MainScheduler().CancelOwner(this);
  // Cleared only if still ours: another scene of this kind may have entered and taken the pointer.
  if (inst_ == this) inst_ = nullptr;
}

engine::Node& JumpScene::BuildScreen() {
  engine::Node& root = Root();
  if (ResourceManager::NodePtr tree = ResourceManager::LoadTemplate("Jump", "Jump")) {
    return *root.AddChild(std::move(tree));
  }
  engine::LogError("Jump: the screen template could not be loaded; the stage is drawn alone");
  // An empty node of the design size lets the view and the input wiring go ahead; with no
  // TouchArea under it, only Space jumps.
  engine::Node& empty = *root.CreateChild("Jump");
  empty.SetSize({engine::kDesignWidth, engine::kDesignHeight});
  return empty;
}

void JumpScene::WireInput(engine::Node& screen) {
  if (engine::Node* home = screen.Find("Top/BtnHome")) {
    if (auto* button = home->Get<engine::Button>()) button->onClick = [this] { OnHomeClick(); };
  }
  engine::Node* area = screen.Find("TouchArea");
  auto* drag = area != nullptr ? area->Get<engine::DragArea>() : nullptr;
  if (drag == nullptr) {
    engine::LogError("Jump: the screen template has no TouchArea; only Space jumps");
    return;
  }
  drag->onPress = [this](const engine::TouchEvent&) {
    if (!Covered()) manager_->OnPress();
  };
  // A panel that came up while the press was held (Escape) takes the release: no jump under it.
  drag->onRelease = [this](const engine::TouchEvent&) {
    if (Covered()) {
      manager_->CancelPress();
    } else {
      manager_->OnRelease();
    }
  };
  drag->onCancel = [this] { manager_->CancelPress(); };
}

void JumpScene::EnterGame() {
  inst_ = this;
  // Loaded now, so the first jump is heard at once.
  SoundManager::Inst().PreLoad("Jump", {"jump", "jump_land", "jump_fall"});
  manager_->Start();
}

void JumpScene::ExitGame() {
  view_->HideResult();
  if (inst_ == this) inst_ = nullptr;
}

void JumpScene::Update(double dt) {
  manager_->Update(dt);
  // After the rules, so the view works from this frame's positions.
  view_->Update(dt);
  // While anything moves the frame loop must not sleep between frames.
  if (view_->Live()) engine::MainScheduler().NextAdvance(this, [] {});
}

void JumpScene::OnGameKey(const engine::KeyEvent& key) {
  if (view_->ResultOpen()) {
    // Returns without a press, so the key-down that restarts does not also begin a jump.
    if (IsJumpKey(key.name) || key.name == "Return") Restart();
    return;
  }
  if (IsJumpKey(key.name)) manager_->OnPress();  // a held key repeats: the rules ignore repeats
}

void JumpScene::OnKeyUp(const engine::KeyEvent& key) {
  if (!IsJumpKey(key.name) || !manager_->Pressing()) return;
  // The press must end either way, or it would stay set and block the next one.
  if (Covered()) {
    manager_->CancelPress();
  } else {
    manager_->OnRelease();
  }
}

void JumpScene::OnHomeClick() {
  SoundManager::Inst().PlayButton();
  // Dropped before asking to go home, so a later release finds no press and makes no jump.
  manager_->CancelPress();
  Services().ShowBackHome();
}

void JumpScene::Restart() {
  manager_->Restart();
}

GameHooks JumpScene::Hooks() {
  GameHooks hooks;
  hooks.restart = [this] { Restart(); };
  // Read when called, so the caller gets the count at that moment.
  hooks.currentScore = [this] { return manager_->Landed(); };
  return hooks;
}

std::unique_ptr<engine::Scene> MakeJumpScene() {
  return std::make_unique<JumpScene>();
}

}  // namespace gb

// The game's row in the box's catalogue, registered as the program starts.
namespace gb::games::jump {
namespace {

constexpr GameEntry kRow{
    .type = GameType::Jump,
    .scene = "Jump",
    .makeScene = MakeJumpScene,
    .module = "Jump",
    .folder = "jump",
    .nameKey = "Solitaire",
    .cardArt = "Game_Jump",
    .accent = gb::look::kAccentJump,
    .homeSlot = 5,
    .lookIndex = 0,
    .bestKey = "JumpBest",
};
const GameRegistration kRegistered{kRow};

}  // namespace

const GameEntry& Row() {
  return kRow;
}

}  // namespace gb::games::jump
