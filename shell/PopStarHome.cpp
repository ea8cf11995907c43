/*
 * Runs a home screen devoted to the single game PopStar, with a purse, settings, the best score
 * and one play button. The constructor selects the channel, runs the shared startup, builds the
 * nodes, then starts listening for language and coin events and fills in the texts. Pressing play
 * leads to OnPopStarClick, which may ask about a saved game before StartGame loads the scene.
 * After that, starting_ blocks further play presses and every key but Escape.
 */
#include "shell/PopStarHome.h"

#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/device/Device.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/SceneManager.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "persistence/Purse.h"
#include "platform/bridge/AdManager.h"
#include "resources/SoundManager.h"
#include "resources/TemplateManager.h"
#include "shell/ComSetCtrl.h"
#include "shell/ComTipBox.h"
#include "shell/FocusKeys.h"
#include "shell/GameCatalogue.h"
#include "shell/HomeStartup.h"
#include "shell/HomeView.h"
#include "shell/ShellLook.h"
#include "shell/ShellPanel.h"
#include "shell/Util.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIRoot.h"

namespace gb {

PopStarHome::PopStarHome() {
  // Set before the shared startup and the build, so everything that follows already sees this
  // channel.
  Util::SetChannelType(ChannelType::PopStar);
  HomeStartup::Run();
  Build();
  UIRoot::Create(Root(), "UIRoot");

  HomeStartup::PreloadSounds(false);
  SoundManager& sound = SoundManager::Inst();
  // Any StarBg still playing is stopped before it is started again below, so two copies do not
  // overlap.
  sound.StopSound("StarBg");
  // A manager that already exists is reused. A new one sits on a node marked to outlive this
  // scene.
  if (TemplateManager::Inst() == nullptr) {
    engine::Node* keeper = Root().CreateChild("TemplateManager");
    keeper->Add<TemplateManager>();
    keeper->SetDontDestroyOnLoad(true);
  }
  EventManager::Inst().AddEvent(EventDefs::EventUpdateLanguage, this, &PopStarHome::UpdateView);
  EventManager::Inst().AddEvent(EventDefs::EventUpdateCoin, this, &PopStarHome::UpdateCoin);
  sound.StopSound("firework");
  sound.PlaySound("PopStar", "StarBg", true, -1);
  // The labels are created without text, so both updates are run once by hand instead of waiting
  // for an event.
  UpdateView();
  UpdateCoin();
  // HomeManager reads this flag too: when it is true, that home opens on the stored page.
  Util::IsShowSplash = true;
}

void PopStarHome::Build() {
  engine::Node& root = Root();
  root.SetSize({750, 1334});
  look::AddSprite(root, "Background", {0, 0}, {750, 1334}, "Background");
  engine::Node& chip =
      look::AddRect(root, "CoinChip", {-200, 590}, {270, 80}, {12, 14, 24, 140}, 40);
  look::AddSprite(chip, "Coin", {-100, 2}, {64, 64}, "UI/coin");
  coinText_ = &look::AddLabel(chip, "CoinText", {0, 0}, {130, 60}, 38, look::kWhite, true);
  coinText_->SetAlign(engine::TextAlign::Left);
  look::AddSprite(chip, "Shop", {105, 0}, {64, 64}, "Plus");
  // The whole chip is one button here; the plus sign is only a picture on it.
  look::MakeButton(chip, [this] { OnShopClick(); });
  engine::Node& set = look::AddRaised(root, "Set", {300, 590}, {96, 96}, look::kSecondary, 48);
  look::AddSprite(set, "Icon", {0, 0}, {54, 54}, "UI/gear");
  look::MakeButton(set, [this] { OnSetClick(); });

  titleText_ = &look::AddLabel(root, "Title", {0, 420}, {700, 110}, 76, look::kWhite, true);
  engine::Node& star = look::AddSprite(root, "Star", {0, 130}, {360, 360}, "Game_PopStar");
  // The star swells to 1.06 times its size in 0.8 seconds and shrinks back in another 0.8, a beat
  // of 1.6 seconds that goes on for as long as the screen is up.
  engine::RunTween(
      star, engine::tw::Repeat(
                engine::tw::Sequence({engine::ScaleTo(star, 1.06f, 0.8, engine::Ease::InOutQuad),
                                      engine::ScaleTo(star, 1.0f, 0.8, engine::Ease::InOutQuad)}),
                -1));
  bestText_ = &look::AddLabel(root, "Best", {0, -130}, {600, 60}, 36, look::kSoftText, true);
  engine::Node& play = look::AddRaised(root, "Play", {0, -300}, {420, 120}, look::kAccentStar, 36);
  startText_ = &look::AddLabel(play, "Label", {0, 0}, {390, 100}, 46, look::kWhite, true);
  look::MakeButton(play, [this] { OnPopStarClick(); });
  // Keyboard focus starts on the play button rather than on the purse or settings above it.
  MarkFirstChoices(play);
}

// Event names and methods must match those added in the constructor, or the bus would keep calling
// a home that has gone.
void PopStarHome::OnExit() {
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateLanguage, this, &PopStarHome::UpdateView);
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateCoin, this, &PopStarHome::UpdateCoin);
}

void PopStarHome::OnKey(const engine::KeyEvent& key) {
  // Checked before starting_, so a panel can still be closed while the game is loading.
  if (key.name == "Escape") {
    ShellPanel::CloseTop();
  } else if (!starting_) {
    FocusKey(key.name);
  }
}

void PopStarHome::CheckLanguage() {
  HomeStartup::CheckLanguage(engine::Device::Get().Locale());
}

void PopStarHome::UpdateView() {
  look::SetKeyText(*titleText_, StringKey::Game2);
  look::SetKeyText(*startText_, StringKey::Start);
  // The score is joined on as stored text, without being read as a number. It is refreshed only
  // here, so a new best shows when the home is next built or the language changes.
  look::SetPlainText(*bestText_, StringDefs::GetString(StringKey::BEST) +
                                     Cookie::GetString(CookieDefs::PopStarHightestScore));
}

void PopStarHome::UpdateCoin() {
  look::SetPlainText(*coinText_, std::to_string(BoxPurse().Coins()));
}

void PopStarHome::OnShopClick() {
  SoundManager::Inst().PlayButton();
  Util::ShowShop();
}

void PopStarHome::OnSetClick() {
  SoundManager::Inst().PlayButton();
  ComSetCtrl::Open(SetType::Home, GameType::None);
}

void PopStarHome::OpenTipBox(std::function<void()> action1, std::function<void()> action2) {
  Util::OpenTipBox(GameType::PopStar, StringKey::Progress, std::move(action1), std::move(action2));
  // The box is opened by Util, so it has to be picked up again as the topmost panel. If none
  // opened, or the top one is of another kind, the cast gives null and the extra setup is skipped.
  if (auto* box = dynamic_cast<ComTipBox*>(ShellPanel::Top())) {
    box->InitButton(StringKey::ContinueGame, StringKey::Restart);
    // Confirm is the choice that continues and keeps the saved game; the other one deletes it.
    box->SafeChoiceIsConfirm(true);
    // The question's band shows the game it is about, as the box's home does.
    if (const GameEntry* game = FindGame(GameType::PopStar))
      box->ShowIcon(look::HomeSprite(game->cardArt));
  }
}

// The scene is checked before the saved game, so the player is never asked about progress in a
// game that cannot open. The question leaves starting_ false, so dismissing it allows another
// press.
void PopStarHome::OnPopStarClick() {
  if (starting_) return;
  SoundManager::Inst().PlayButton();
  if (!engine::MainScenes().IsRegistered("PopStar")) {
    Util::ShowTip(StringKey::tipMessage6);
    return;
  }
  if (GameDataManager::HasUsableData(GameType::PopStar)) {
    OpenTipBox(
        [this] {
          // Set before the scene is loaded, so the request to resume is in place by the time the
          // game starts.
          GameDataManager::SetLoad(true);
          StartGame();
        },
        [this] {
          GameDataManager::DeleteData(GameType::PopStar);
          StartGame();
        });
    return;
  }
  StartGame();
}

// Reached from both answers and from the direct path. The flag goes up before the load, so a
// second press cannot ask for the scene again; nothing in this class lowers it.
void PopStarHome::StartGame() {
  starting_ = true;
  AdManager::Inst().BuryPoint("PopStar_GameTimes");
  engine::MainScenes().Load("PopStar");
}

}  // namespace gb
