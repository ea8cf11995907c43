/*
 * Shows the end of a game: the score and best score, free coins, coins for an advert, and the ways
 * on. Open places the panel and then calls Init, which reads the score through the game's hooks
 * and the fixed facts from its catalogue row. Coins go into the purse at once, while the balance
 * on screen follows as pictures fly to it. inFlight_ holds the difference, so AddCoins and
 * FlyCoins must be called in that order with the same amount.
 */
#include "shell/CommonFailPanel.h"

#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Scheduler.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/Purse.h"
#include "platform/bridge/AdManager.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "shell/BackHome.h"
#include "shell/GameCatalogue.h"
#include "shell/GameHooks.h"
#include "shell/ShellLook.h"
#include "shell/Util.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

// Seconds between two coin starts, and seconds one coin flies. For 100 coins the last starts at
// 0.99 s and lands at about 1.29 s.
constexpr double kCoinInterval = 0.01;
constexpr double kCoinFlight = 0.3;

// The game's own best-score key and advert game, from its catalogue row.
std::string_view BestKey(GameType type) {
  const GameEntry* entry = FindGame(type);
  return entry != nullptr ? entry->bestKey : std::string_view{};
}

// The game named in the panel's rewarded advert: the catalogue's, else the star game's, which was
// the panel's first user.
AdGameType AdGameOf(GameType type) {
  const GameEntry* entry = FindGame(type);
  return entry != nullptr && entry->adGame ? *entry->adGame : AdGameType::PopStar;
}

// A game without a catalogue row is offered free coins; a row can switch them off.
bool FreeCoinsOffered(GameType type) {
  const GameEntry* entry = FindGame(type);
  return entry == nullptr || entry->failFreeCoins;
}

}  // namespace

CommonFailPanel* CommonFailPanel::Open(GameType type) {
  auto panel = ResourceManager::SpawnTemplateAt(std::string(kTemplate));
  if (!panel) return nullptr;
  auto& ctrl = panel->Add<CommonFailPanel>();
  // Init comes after the panel is placed because it has effects beyond the panel: it asks for an
  // advert, starts a sound and may post the score. When the panel cannot be placed, none of that
  // happens.
  if (!Util::SetPanel(std::move(panel))) return nullptr;
  ctrl.Init(type);
  return &ctrl;
}

// One coin per full thousand, at least 1 and at most 100. A score of 0 or 999 gives 1, 2500 gives
// 2, 99999 gives 99, and 100000 or more gives 100.
int CommonFailPanel::FreeCoinsFor(int score) {
  if (score > 99999) return 100;
  if (score < 1000) return 1;
  return score / 1000;
}

void CommonFailPanel::OnOpen() {
  auto wire = [this](std::string_view path, void (CommonFailPanel::*op)()) {
    if (auto* button = ButtonAt(path)) button->onClick = [this, op] { (this->*op)(); };
  };
  wire("Content/Receive", &CommonFailPanel::OnReceiveClick);
  wire("Content/ReceiveAgain", &CommonFailPanel::OnReceiveAgainClick);
  wire("Content/Restart", &CommonFailPanel::OnRestartClick);
  wire("Content/Home", &CommonFailPanel::OnHomeClick);
  wire("Content/Rank", &CommonFailPanel::OnRankClick);
  wire("Content/Shop", &CommonFailPanel::OnShopClick);
}

void CommonFailPanel::OnEnable() {
  ShellPanel::OnEnable();
  // Follows changes to the purse made elsewhere, such as in the shop opened from this panel.
  // OnDisable removes the same entry.
  EventManager::Inst().AddEvent(EventDefs::EventUpdateCoin, this, &CommonFailPanel::UpdateCoin);
}

void CommonFailPanel::OnDisable() {
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateCoin, this, &CommonFailPanel::UpdateCoin);
  ShellPanel::OnDisable();
}

void CommonFailPanel::Init(GameType type) {
  gameType = type;
  AdManager::Inst().ShowInsert(type);
  SoundManager::Inst().PlaySound("Tetris", "firework", true, -1);

  const GameHooks& hooks = GameHooks::Of(type);
  // A hook may be empty, so it is tested before the call; a game without one counts as scoring 0.
  CurScore = hooks.currentScore ? hooks.currentScore() : 0;
  // Scores below 100 are not posted, nor is any score while the login cookie is absent.
  if (CurScore >= 100 && Cookie::HasKey(CookieDefs::CookieLogin)) {
    AdManager::Inst().PostScore(type, CurScore);
  }
  FreeCoin = FreeCoinsFor(CurScore);
  AdCoin = Util::GameRewardCoin;
  const std::string_view bestKey = BestKey(type);
  // Read once, here. A best score stored later does not change the figure on the panel.
  HighestScore = bestKey.empty() ? 0 : Cookie::GetStringAsInt(bestKey);
  UpdateCoin();

  if (auto* title = LabelAt("Content/Title")) look::SetKeyText(*title, StringKey::GameOver);
  if (auto* score = LabelAt("Content/ScoreTitle")) look::SetKeyText(*score, StringKey::TheScore);
  if (auto* score = LabelAt("Content/Score")) look::SetPlainText(*score, std::to_string(CurScore));
  if (auto* best = LabelAt("Content/Best")) {
    look::SetPlainText(*best,
                       StringDefs::GetString(StringKey::BEST) + std::to_string(HighestScore));
  }
  if (auto* free = LabelAt("Content/FreeCoin"))
    look::SetPlainText(*free, "x" + std::to_string(FreeCoin));
  if (auto* ad = LabelAt("Content/AdCoin")) look::SetPlainText(*ad, "x" + std::to_string(AdCoin));
  if (auto* l = LabelAt("Content/Receive/Label")) look::SetKeyText(*l, StringKey::ClickReceive);
  if (auto* l = LabelAt("Content/ReceiveAgain/Label"))
    look::SetKeyText(*l, StringKey::RepeatReceive);
  if (auto* l = LabelAt("Content/Restart/Label")) look::SetKeyText(*l, StringKey::ChallengeAgain);
  // Restart waits for the free coins to be claimed; without free coins it is there at once.
  const bool freeCoins = FreeCoinsOffered(type);
  for (const char* path :
       {"Content/FreeRow", "Content/FreeIcon", "Content/FreeCoin", "Content/Receive"}) {
    // The whole free-coin row is shown or hidden together, so Receive cannot stay behind without
    // its amount.
    if (engine::Node* node = GetNode().Find(path)) node->SetActive(freeCoins);
  }
  if (engine::Node* restart = Child("Content/Restart")) restart->SetActive(!freeCoins);

  if (engine::Node* badge = Child("Content/BestBadge")) {
    // The game's own answer wins when it has the hook. Otherwise a tie counts too: with 500 scored
    // and 500 stored the badge shows, so a game may store its new best before opening the panel.
    // The test for more than 0 keeps the badge away when both are 0.
    const bool beaten = hooks.newBest ? hooks.newBest() : CurScore > 0 && CurScore >= HighestScore;
    badge->SetActive(beaten);
    if (beaten) {
      // The badge starts at 1.2 times its size and settles to normal in half a second.
      badge->SetScale(1.2f);
      engine::RunTween(*badge, engine::ScaleTo(*badge, 1.0f, 0.5));
    }
  }
}

// Shows the purse without the coins still flying. With 530 in the purse and 30 in flight the label
// reads 500, and each landing adds 1 until it reaches 530.
void CommonFailPanel::UpdateCoin() {
  CurCoin = BoxPurse().Coins() - inFlight_;
  ShowBalance();
}

void CommonFailPanel::ShowBalance() {
  if (auto* coins = LabelAt("Content/Balance/Count")) {
    look::SetPlainText(*coins, std::to_string(CurCoin));
  }
}

void CommonFailPanel::AddCoins(int coins) {
  // Counted before the purse changes, so an UpdateCoin that runs during Add already leaves these
  // coins out of the balance.
  inFlight_ += coins;
  BoxPurse().Add(coins);
}

void CommonFailPanel::OnReceiveClick() {
  SoundManager::Inst().PlayButton();
  // The button goes before the coins are paid, so the free coins can be claimed once. Restart
  // takes over from it.
  if (engine::Node* receive = Child("Content/Receive")) receive->SetActive(false);
  if (engine::Node* restart = Child("Content/Restart")) restart->SetActive(true);
  AddCoins(FreeCoin);
  FlyCoins(FreeCoin, "Content/BottomAnchor");
}

void CommonFailPanel::OnReceiveAgainClick() {
  SoundManager::Inst().PlayButton();
  // The advert may finish after the panel is gone, so the callback holds a handle and a copy of
  // the amount, and not this.
  engine::NodeHandle self = GetNode().Handle();
  const int coins = AdCoin;
  const GameType type = gameType;
  AdManager::Inst().ShowRewardAd(AdGameOf(type), AdType::MultipleGoldCoin, [self, coins] {
    // The reward is the player's even when the panel has gone meanwhile.
    engine::Node* node = self.Get();
    CommonFailPanel* panel = node != nullptr ? node->Get<CommonFailPanel>() : nullptr;
    if (panel == nullptr) {
      // Nothing is left to animate, so the coins go straight to the purse and inFlight_ is not
      // involved.
      BoxPurse().Add(coins);
      return;
    }
    // Hidden when the reward arrives and not at the click, so an advert that brings no reward can
    // be tried again.
    if (engine::Node* again = panel->GetNode().Find("Content/ReceiveAgain"))
      again->SetActive(false);
    panel->AddCoins(coins);
    panel->FlyCoins(coins, "Content/TopAnchor");
  });
}

void CommonFailPanel::OnRestartClick() {
  SoundManager::Inst().PlayButton();
  // Ends the sound that Init started, before the new round begins.
  SoundManager::Inst().StopSound("firework");
  if (const auto& restart = GameHooks::Of(gameType).restart) restart();
  ClosePanel();
}

void CommonFailPanel::OnHomeClick() {
  SoundManager::Inst().PlayButton();
  const GameEntry* entry = FindGame(gameType);
  // Here the question opens over this panel, which stays for a player who cancels. Games whose row
  // does not ask leave at once.
  if (entry == nullptr || entry->failHomeAsks) {
    BackHome::Open(gameType);
    return;
  }
  BackHome::GoHome();
  ClosePanel();
}

void CommonFailPanel::OnRankClick() {
  SoundManager::Inst().PlayButton();
  AdManager::Inst().ShowRank(gameType);
}

void CommonFailPanel::OnShopClick() {
  SoundManager::Inst().PlayButton();
  Util::ShowShop();
}

// Sends one picture per coin from the anchor to the balance icon. Expects AddCoins to have counted
// the same coins in inFlight_.
void CommonFailPanel::FlyCoins(int coins, std::string_view fromAnchor) {
  engine::Node* anchor = Child(fromAnchor);
  engine::Node* icon = Child("Content/Balance/CoinIcon");
  engine::Node* content = Child("Content");
  if (anchor == nullptr || icon == nullptr || content == nullptr || coins <= 0) {
    // Without the nodes, no picture will land to count the coins down, so they leave inFlight_
    // here and the balance jumps to the full amount.
    inFlight_ -= std::max(coins, 0);
    UpdateCoin();
    return;
  }
  // The anchor and the icon may sit under different parents, so both points go through design
  // space into the space of Content, the parent of the flying coins.
  const engine::Vec2 from = content->DesignToLocal(anchor->LocalToDesign({0, 0}));
  const engine::Vec2 to = content->DesignToLocal(icon->LocalToDesign({0, 0}));
  for (int i = 0; i < coins; ++i) {
    engine::MainScheduler().After(kCoinInterval * i, this,
                                  [this, from, to] { LaunchCoin(from, to); });
  }
}

// Reuses a landed coin before making a new one, so the number of pictures follows how many fly at
// once and not how many are paid.
engine::Node* CommonFailPanel::TakeCoinPicture() {
  while (!pool_.empty()) {
    engine::NodeHandle handle = pool_.back();
    pool_.pop_back();
    // A handle whose node has gone is dropped, and the search goes on with the next one.
    if (engine::Node* coin = handle.Get()) {
      coin->SetActive(true);
      return coin;
    }
  }
  engine::Node* content = Child("Content");
  if (content == nullptr) return nullptr;
  return &look::AddSprite(*content, "FlyingCoin", {0, 0}, {48, 48}, "UI/coin");
}

void CommonFailPanel::LaunchCoin(engine::Vec2 from, engine::Vec2 to) {
  engine::Node* coin = TakeCoinPicture();
  if (coin == nullptr) return;
  // A reused coin still lies at the balance icon, so it has to be put back at the start.
  coin->SetPosition(from);
  coin->SetSiblingIndex(-1);
  engine::RunTween(
      *coin, engine::tw::Sequence({engine::MoveTo(*coin, to, kCoinFlight, engine::Ease::InQuad),
                                   engine::tw::Call([this, h = coin->Handle()] {
                                     // The coin is hidden before it joins the pool, and
                                     // TakeCoinPicture shows it again. The handle is checked
                                     // first, so a node that has gone is not pooled.
                                     if (engine::Node* c = h.Get()) {
                                       c->SetActive(false);
                                       pool_.push_back(h);
                                     }
                                     // One coin moves from the flying count to the shown balance,
                                     // so the two together still add up to the same total.
                                     --inFlight_;
                                     ++CurCoin;
                                     ShowBalance();
                                   })}));
}

}  // namespace gb
