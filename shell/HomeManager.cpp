/*
 * Drives the home screen: it builds the node tree, connects the controls and sends the player on
 * to a game. The constructor does the one-time work, and Shown repeats the visible part on entry:
 * sliding the cards in, picking the layout and marking the last game. A card click or a named game
 * handler goes through OpenGame, which may ask about a saved game, then StartGame, which stores
 * the page and slides the cards out with the scene to open. Update polls for closed panels, a
 * resized screen and a finished page turn. Settings live in Cookie, so the switches are redrawn
 * from there.
 */
#include "shell/HomeManager.h"

#include <algorithm>
#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/device/Device.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Toggle.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "persistence/Purse.h"
#include "platform/bridge/AdManager.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "resources/TemplateManager.h"
#include "shell/ComSetCtrl.h"
#include "shell/FocusKeys.h"
#include "shell/GameCatalogue.h"
#include "shell/GameKeys.h"
#include "shell/HomeStartup.h"
#include "shell/HomeTip.h"
#include "shell/PageView.h"
#include "shell/ShellLook.h"
#include "shell/ShellPanel.h"
#include "shell/Util.h"
#include "ui/components/AnimeControl.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIRoot.h"

namespace gb {
namespace {

// Height divided by width. A 750 by 1334 screen gives about 1.78 and counts as tall; 768 by 1024
// gives about 1.33 and counts as squat.
constexpr float kTallAspect = 1.76f;

void PlayCommon(std::string_view sound) {
  SoundManager::Inst().PlaySound("Common", sound, false, -1);
}

}  // namespace

// An unknown game gives an empty view rather than a null entry being read.
std::string_view HomeManager::SceneOf(GameType type) {
  const GameEntry* entry = FindGame(type);
  return entry != nullptr ? entry->scene : std::string_view{};
}

// The width is checked first because it is the divisor; a screen without a width yet gets the tall
// layout. A ratio exactly at the limit counts as squat.
int HomeManager::LayoutFor(engine::Vec2 screenSize) {
  if (screenSize.x <= 0) return 0;
  return screenSize.y / screenSize.x > kTallAspect ? 0 : 1;
}

// Nine digits at most keep the value at 999999999 or below, which fits an int, and the digit check
// rules out signs and letters, so stoi cannot throw here. With six markers "3" gives 3, while "6",
// "-1" and an empty string give -1.
int HomeManager::MarkerFromLastGame(const std::string& lastGame, int markerCount) {
  if (lastGame.empty() || lastGame.size() > 9) return -1;
  if (!std::all_of(lastGame.begin(), lastGame.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  const int index = std::stoi(lastGame);
  return index < markerCount ? index : -1;
}

HomeManager::HomeManager() {
  // Building the home writes a handful of settings (on a first start a few dozen): one commit.
  Cookie::WriteTogether([this] {
    // The bus is emptied before any of this screen's components start listening.
    HomeStartup::Run();
    // The order matters from here on: WireView and StartUp follow the pointers Build returns, so
    // the view must be filled before either runs.
    view_ = HomeView::Build(Root());
    UIRoot::Create(Root(), "UIRoot");
    WireView();
    StartUp();
  });
}

// The pointer is cleared only if it still names this object, so destroying an old home cannot wipe
// out one that has entered since.
HomeManager::~HomeManager() {
  if (inst == this) inst = nullptr;
}

void HomeManager::CheckLanguage() {
  HomeStartup::CheckLanguage(engine::Device::Get().Locale());
}

// An existing manager is kept, so going back to the home does not add a second one. The node that
// carries it is marked to outlive the scene it was created in.
void HomeManager::KeepManagersAlive() {
  if (TemplateManager::Inst() != nullptr) return;
  engine::Node* keeper = Root().CreateChild("TemplateManager");
  keeper->Add<TemplateManager>();
  keeper->SetDontDestroyOnLoad(true);
}

void HomeManager::WireView() {
  for (engine::Button* coin : view_.CoinButton) coin->onClick = [this] { OnShopClick(); };
  for (engine::Button* set : view_.SetButton) set->onClick = [this] { OnSetClick(); };
  for (engine::Button* soon : view_.SoonButton) soon->onClick = [this] { OnSoonClick(); };
  // A card opens the game whose row it shows.
  for (std::size_t i = 0; i < view_.GameButton.size(); ++i) {
    // Games and GameButton are filled together, one entry per card, so the same index means the
    // same game. The type is copied into the handler, which then needs neither the index nor the
    // list.
    view_.GameButton[i]->onClick = [this, type = view_.Games[i]->type] { OpenGame(type); };
  }
  view_.prevPage->onClick = [this] {
    SoundManager::Inst().PlayButton();
    view_.pageView->PrevPage();
  };
  view_.nextPage->onClick = [this] {
    SoundManager::Inst().PlayButton();
    view_.pageView->NextPage();
  };
  // Set before StartUp scrolls to the stored page, so the handler is already there if that jump
  // reports a change.
  view_.pageView->onPageChanged = [this](int page) { ShowPage(page); };
  // The ring lands on the cards of the page shown, not on the purse or settings above them.
  MarkFirstChoices(view_.pageView->GetNode());
}

// Runs once, after WireView. The two listeners added here are the ones OnExit removes, so the
// event names and methods must stay the same in both places.
void HomeManager::StartUp() {
  KeepManagersAlive();
  EventManager::Inst().AddEvent(EventDefs::EventUpdateLanguage, this, &HomeManager::UpdateView);
  EventManager::Inst().AddEvent(EventDefs::EventUpdateCoin, this, &HomeManager::UpdateCoin);
  UpdateView();

  HomeStartup::PreloadSounds(true);
  SoundManager& sound = SoundManager::Inst();
  for (const char* name : {"firework", "bg", "danger", "number_bg", "StarBg"})
    sound.StopSound(name);

  // While the flag is false the list stays on page 0. Once a home has set it below, the next one
  // jumps without a slide to the page StartGame stored.
  if (Util::IsShowSplash) {
    view_.pageView->ScrollToPage(Cookie::GetStringAsInt(CookieDefs::GamePage), false);
  }
  // Called directly as well, because the dots and arrows need their first state even when no page
  // change is reported.
  ShowPage(view_.pageView->CurrentPage());
  Util::IsShowSplash = true;
  UpdateCoin();

  ShowSwitches();
  // Attached after ShowSwitches, so giving the switches their first state cannot run these
  // handlers and write the settings back.
  view_.arrTogleSound[0]->onChanged = [this](bool on) { OnToggleMusic(on); };
  view_.arrTogleSound[1]->onChanged = [this](bool on) { OnToggleSound(on); };
}

// Index 0 is music and index 1 is sound throughout. The mask is the "off" picture, so it is active
// exactly when its switch is off; a stored value of 0 means off.
void HomeManager::ShowSwitches() {
  const bool musicOn = Cookie::GetStringAsInt(CookieDefs::isOpenAudio) != 0;
  const bool soundOn = Cookie::GetStringAsInt(CookieDefs::isOpenSound) != 0;
  view_.arrTogleSound[0]->SetIsOn(musicOn, false);
  view_.arrTogleSound[1]->SetIsOn(soundOn, false);
  view_.arrToggleMask[0]->SetActive(!musicOn);
  view_.arrToggleMask[1]->SetActive(!soundOn);
}

void HomeManager::Update(double /*dt*/) {
  // The settings panel may have flipped the switches: show them as stored once it has gone.
  const std::size_t open = ShellPanel::OpenCount();
  // Only a falling count matters: going from 1 open panel to 0 redraws the switches, while opening
  // one does not.
  if (open < openPanels_) ShowSwitches();
  openPanels_ = open;
  // A resized window can change which layout fits.
  const engine::Vec2 screen = engine::Device::Get().ScreenSize();
  // ShowLayout records the size it used, so a resize causes one new layout rather than one per
  // frame.
  if (screen.x != shownScreen_.x || screen.y != shownScreen_.y) ShowLayout();
  // Set by TurnPage. The flag is cleared before the ring is shown, so each turn by keys brings it
  // back once.
  if (focusAfterTurn_ && !view_.pageView->Turning()) {
    focusAfterTurn_ = false;
    engine::MainScenes().Focus().Show(true);
  }
}

void HomeManager::OnEnter() {
  inst = this;
  Shown();
}

void HomeManager::OnExit() {
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateLanguage, this, &HomeManager::UpdateView);
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateCoin, this, &HomeManager::UpdateCoin);
  if (inst == this) inst = nullptr;
}

// Needs the view to be built. The slots start out at x = 750, so the cards are not in place until
// the first slide in.
void HomeManager::Shown() {
  SlideCards(true);
  ShowLayout();
  ShowLastGame();
  // Back from a game played from the keyboard: the ring is where the keys left off, on the cards.
  if (engine::MainScenes().Focus().KeyboardInUse()) engine::MainScenes().Focus().Show(true);
}

void HomeManager::ShowLayout() {
  shownScreen_ = engine::Device::Get().ScreenSize();
  const int layout = LayoutFor(shownScreen_);
  view_.arrSetObj[0]->SetActive(layout == 0);
  view_.arrSetObj[1]->SetActive(layout == 1);
  // The squat layout shares the bottom row with the purse and settings: the switches move over.
  const float xs[2][2] = {{-70, 70}, {50, 170}};
  // Only x changes; the height set by the builder is kept. In the squat layout the purse reaches
  // from -350 to -80, and a switch left at -70 would cover its right end, so the pair moves to 50
  // and 170, between the purse and the settings button at 300.
  for (std::size_t i = 0; i < view_.arrTogleSound.size(); ++i) {
    engine::Node& holder = view_.arrTogleSound[i]->GetNode();
    holder.SetPosition({xs[layout][i], holder.Position().y});
  }
}

void HomeManager::ShowLastGame() {
  const int count = static_cast<int>(view_.arrTips.size());
  const int index = MarkerFromLastGame(Cookie::GetString(CookieDefs::lastGame), count);
  // With no usable code the markers stay as they are, which is hidden on a newly built home.
  if (index < 0) return;
  for (int i = 0; i < count; ++i) {
    // The list has null gaps for codes that no card uses.
    if (engine::Node* marker = view_.arrTips[static_cast<std::size_t>(i)])
      marker->SetActive(i == index);
  }
}

// Page numbers start at 0. With two pages, page 0 hides the back arrow and page 1 hides the
// forward arrow.
void HomeManager::ShowPage(int page) {
  for (std::size_t i = 0; i < view_.pageDots.size(); ++i) {
    const bool current = static_cast<int>(i) == page;
    view_.pageDots[i]->SetScale(current ? 1.3f : 1.0f);
    view_.pageDots[i]->Get<engine::RoundedRect>()->SetColor(
        current ? look::kWhite : engine::Color{92, 98, 150, 255});
  }
  const int last = view_.pageView->PageCount() - 1;
  view_.prevPage->GetNode().SetActive(page > 0);
  view_.nextPage->GetNode().SetActive(page < last);
}

void HomeManager::UpdateView() {
  for (std::size_t i = 0; i < view_.Games.size(); ++i) {
    look::SetKeyText(*view_.GameNameText[i], view_.Games[i]->nameKey);
  }
  for (engine::Label* soon : view_.SoonText) look::SetKeyText(*soon, StringKey::MoreGameTips);
  for (engine::Label* title : view_.TitleText) look::SetKeyText(*title, StringKey::Name);
  look::SetKeyText(*view_.pageTip, StringKey::HomePageTips);
}

// Both layouts have their own purse label. Updating the hidden one too means a resize can swap
// layouts without a stale count.
void HomeManager::UpdateCoin() {
  const std::string coins = std::to_string(BoxPurse().Coins());
  for (engine::Label* label : view_.CoinText) look::SetPlainText(*label, coins);
}

void HomeManager::OnSetClick() {
  SoundManager::Inst().PlayButton();
  ComSetCtrl::Open(SetType::Home, GameType::None);
}

void HomeManager::OnShopClick() {
  SoundManager::Inst().PlayButton();
  Util::ShowShop();
}

void HomeManager::OnSoonClick() {
  SoundManager::Inst().PlayButton();
  Util::ShowTip(StringKey::tipMessage6);
}

void HomeManager::OnToggleMusic(bool isOn) {
  SoundManager::Inst().PlayButton();
  if (!isOn) {
    Cookie::SetString(CookieDefs::isOpenAudio, "0");
    SoundManager::Inst().PauseSound();
    view_.arrToggleMask[0]->SetActive(true);
  } else {
    view_.arrToggleMask[0]->SetActive(false);
    Cookie::SetString(CookieDefs::isOpenAudio, "1");
    // Only the PopStar channel starts music here; on others, switching on changes just the setting
    // and the mask.
    if (Util::channelType == ChannelType::PopStar) Util::PlaySound("StarBg", true, "PopStar");
  }
}

void HomeManager::OnToggleSound(bool isOn) {
  SoundManager::Inst().PlayButton();
  Cookie::SetString(CookieDefs::isOpenSound, isOn ? "1" : "0");
  view_.arrToggleMask[1]->SetActive(!isOn);
}

void HomeManager::onTetrisClick(int /*ms*/) {
  OpenGame(GameType::Tetris);
}
void HomeManager::OnNumberClick() {
  OpenGame(GameType::NumberGame);
}
void HomeManager::OnPopStarClick() {
  OpenGame(GameType::PopStar);
}
void HomeManager::OnCompoundClick() {
  OpenGame(GameType::Compound);
}
void HomeManager::OnKlotskiClick() {
  OpenGame(GameType::Klotski);
}
void HomeManager::OnJumpClick() {
  OpenGame(GameType::Jump);
}

// Checks run from cheapest to final: a start already under way is ignored, a game that cannot open
// gets the tip, a saved game gets the question, and anything else starts at once. The question
// does not set starting_, so closing it unanswered leaves the cards usable.
void HomeManager::OpenGame(GameType type) {
  if (starting_) return;
  const GameEntry* game = FindGame(type);
  if (game == nullptr || !engine::MainScenes().IsRegistered(game->scene)) {
    OnSoonClick();
    return;
  }
  if (game->asksToContinue && GameDataManager::HasUsableData(type)) {
    PlayCommon("cannel");
    // Must be set before OpenTipBox, which reads it to choose the icon.
    askingAbout_ = type;
    OpenTipBox(
        [this, type] {
          // The load flag and the deletion below each come before StartGame, so the saved data is
          // settled before the scene change begins.
          GameDataManager::SetLoad(true);
          StartGame(type);
        },
        [this, type] {
          GameDataManager::DeleteData(type);
          StartGame(type);
        });
    return;
  }
  PlayCommon("choosegame");
  StartGame(type);
}

// If the template cannot be spawned, nothing opens and neither action runs. The box is set up
// completely before its ownership passes to Util::SetPanel.
void HomeManager::OpenTipBox(std::function<void()> action1, std::function<void()> action2) {
  auto panel = ResourceManager::SpawnTemplateAt(std::string(HomeTip::kTemplate));
  if (!panel) return;
  auto& tip = panel->Add<HomeTip>();
  tip.Init(StringKey::Progress, std::move(action1), std::move(action2), true, "choosegame2",
           "choosegame");
  tip.InitButton(StringKey::ContinueGame, StringKey::Restart);
  tip.SafeChoiceIsConfirm(true);  // continuing keeps the saved game; a restart throws it away
  if (const GameEntry* game = FindGame(askingAbout_)) tip.ShowIcon(look::HomeSprite(game->cardArt));
  Util::SetPanel(std::move(panel));
}

void HomeManager::StartGame(GameType type) {
  // This class never sets it back to false: from here on, clicks on games and keys other than
  // Escape are ignored for the life of this home.
  starting_ = true;
  AdManager::Inst().BuryPoint(std::string(GameTypeName(type)) + "_GameTimes");
  // The page the player chose from is the one shown on the way back.
  Cookie::SetString(CookieDefs::GamePage, std::to_string(view_.pageView->CurrentPage()));
  SlideCards(false, std::string(SceneOf(type)));
}

// The list of moving slots is rebuilt on each call because the player may have turned the page
// since the last slide. An empty scene name is passed along when the cards only slide in.
void HomeManager::SlideCards(bool in, std::string scene) {
  // Only the page on screen slides: a slot's slide is a page's width, so another page's cards
  // would pass through this page's places. Those rest in their own page meanwhile.
  AnimeControl& strip = *view_.homeBtnAni;
  const auto page = static_cast<std::size_t>(view_.pageView->CurrentPage());
  strip.m_srcObj.clear();
  for (std::size_t p = 0; p < view_.pageSlots.size(); ++p) {
    for (const engine::NodeHandle& handle : view_.pageSlots[p]) {
      engine::Node* slot = handle.Get();
      if (slot == nullptr) continue;
      if (p == page) {
        strip.m_srcObj.push_back(handle);
      } else {
        // Slots are built at x = 750, so without this the cards of a page not yet visited would
        // still be off to the side when the player turns to it.
        slot->SetPosition({0, slot->Position().y});
      }
    }
  }
  strip.Play(in, std::move(scene));
}

// The order of the checks sets the priority: Escape works even while a game is starting, and an
// open panel takes the other keys, so arrows cannot turn the page behind it.
void HomeManager::OnKey(const engine::KeyEvent& key) {
  if (key.name == "Escape") {
    ShellPanel::CloseTop();
    return;
  }
  if (starting_) return;
  engine::FocusRing& ring = engine::MainScenes().Focus();
  if (ShellPanel::Top() != nullptr || ring.ModalOpen()) {
    FocusKey(key.name);
    return;
  }
  if (const int page = PageStep(key.name); page != 0) {
    TurnPage(page);
    return;
  }
  const auto direction = DirectionForKey(key.name);
  const bool sideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
  if (sideways && ring.Shown() && ring.Focused() != nullptr) {
    // Past the last card of a page the arrow turns to the next one.
    const float dx = direction == MoveDirection::Left ? -1.0f : 1.0f;
    // The ring is asked to move first; the page turns only when it finds nothing further that way.
    // Left gives -1 and right +1, the same steps TurnPage takes.
    if (!ring.Move({dx, 0}, true)) TurnPage(static_cast<int>(dx));
    return;
  }
  FocusKey(key.name);
}

void HomeManager::TurnPage(int by) {
  const int before = view_.pageView->CurrentPage();
  if (by < 0) view_.pageView->PrevPage();
  if (by > 0) view_.pageView->NextPage();
  // The list clamps at both ends, so an unchanged page means there was nowhere to go, and the ring
  // is left where it is.
  if (view_.pageView->CurrentPage() == before) return;
  // The ring waits for the slide, then lands on the new page's cards.
  engine::FocusRing& ring = engine::MainScenes().Focus();
  if (ring.Shown() || ring.KeyboardInUse()) focusAfterTurn_ = true;
  ring.Park();
}

}  // namespace gb
