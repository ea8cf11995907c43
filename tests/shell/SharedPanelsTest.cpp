// The shared panels: the failure panel's coins and score upload, the settings' music table, the
// shop through the host, languages, mini alerts and the block puzzle's music switch.
#include <algorithm>

#include "ShellFixture.h"
#include "core/EventDefs.h"
#include "engine/scene/Label.h"
#include "engine/scene/RoundedRect.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/Purse.h"
#include "resources/ResourceManager.h"
#include "resources/SoundDefs.h"
#include "shell/AlertMiniWidgetCtrl.h"
#include "shell/BackHome.h"
#include "shell/ComSetCtrl.h"
#include "shell/CommonFailPanel.h"
#include "shell/GameHooks.h"
#include "shell/GetCoinPanel.h"
#include "shell/HomeManager.h"
#include "shell/SetPanelCtrl.h"
#include "shell/ShopPanel.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/StringDefs.h"
#include "ui/manager/UIManager.h"

namespace {

using gb::Cookie;
using gb::CookieDefs;
using gb::GameType;
using gb::SetType;
using shelltest::Plays;
using shelltest::ShellFixture;

// Sets only the score; the other hooks keep their defaults. The number is captured by value, so
// the hook stays usable after this function returns.
gb::GameHooks ScoreHooks(int score) {
  gb::GameHooks hooks;
  hooks.currentScore = [score] { return score; };
  return hooks;
}

class Panels : public ShellFixture {
 protected:
  // Opens the home before each test body, so the panels have a live screen to open over and its
  // coin chip and title can be checked.
  Panels() { Open("Home"); }
  // Hooks are registered per game outside the fixture and would reach later tests. Only Compound
  // is cleared here, so a test that registers another game has to clear it itself.
  ~Panels() override { gb::GameHooks::Clear(GameType::Compound); }
  // The music names played since the last call.
  static std::vector<std::string> MusicPlayed() {
    // Empties the whole log, sound effects included, although only music is returned. Some tests
    // call it just to forget what was played before.
    std::vector<std::string> music;
    for (const auto& name : Plays())
      if (gb::SoundDefs::isBg(name)) music.push_back(name);
    Plays().clear();
    return music;
  }
  static std::string TextAt(const engine::Node* panel, std::string_view path) {
    // The panel itself must not be null, and a node that is found must carry a Label.
    const engine::Node* node = panel->Find(path);
    return node != nullptr ? node->Get<engine::Label>()->Text() : "<missing>";
  }
};

TEST_F(Panels, FailurePanelPaysOneFreeCoinPerThousandPointsBetweenOneAndAHundred) {
  // Whole thousands, held between 1 and 100: 999 gives 0 and is raised to 1, 45678 gives 45, and
  // 2000000 gives 2000 and is cut to 100.
  const std::pair<int, int> cases[] = {{0, 1},      {999, 1},      {1000, 1},     {45678, 45},
                                       {99999, 99}, {100000, 100}, {2000000, 100}};
  for (const auto& [score, coins] : cases)
    EXPECT_EQ(gb::CommonFailPanel::FreeCoinsFor(score), coins) << score;
}

TEST_F(Panels, FailurePanelUploadsOnlyScoresOfAHundredOrMoreOfALoggedInPlayer) {
  Cookie::SetString(CookieDefs::CookieLogin, "1");
  // The two scores sit on either side of the limit. Both openings ask for the interstitial advert,
  // but only the second posts its score.
  for (int score : {99, 100}) {
    gb::GameHooks::Register(GameType::Compound, ScoreHooks(score));
    auto* panel = gb::CommonFailPanel::Open(GameType::Compound);
    ASSERT_NE(panel, nullptr);
    panel->ClosePanel();
    Run(0.1);
  }
  EXPECT_EQ(Host().CallsOf("postScore"),
            (std::vector<std::vector<std::string>>{{"Compound", "100"}}));
  EXPECT_EQ(Host().CallsOf("showInterAds").size(), 2u);
}

TEST_F(Panels, ClaimedCoinsReachThePurseAndFlyIntoTheShownBalance) {
  Cookie::SetString(CookieDefs::GameCoin, "500");
  Cookie::SetString(CookieDefs::CompoundHighestScore, "9000");
  gb::GameHooks::Register(GameType::Compound, ScoreHooks(12345));
  // Sets the host's answer before the advert is asked for, so the second claim is rewarded.
  UseScript("showRewardAds -> CallReward\n");
  auto* panel = gb::CommonFailPanel::Open(GameType::Compound);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->FreeCoin, 12);
  EXPECT_EQ(panel->AdCoin, 400);
  EXPECT_TRUE(panel->GetNode().Find("Content/BestBadge")->IsActiveSelf()) << "12345 beats 9000";

  panel->OnReceiveClick();
  // The purse is credited in full at the click, 500 + 12, while the shown balance trails behind
  // it. Leaving the panel during the flight therefore costs the player nothing.
  EXPECT_EQ(gb::BoxPurse().Coins(), 512);
  EXPECT_EQ(panel->ShownCoin(), 500) << "the balance grows as the coins land";
  EXPECT_TRUE(panel->GetNode().Find("Content/Restart")->IsActiveSelf());
  Run(1.0);
  EXPECT_EQ(panel->ShownCoin(), 512);

  panel->OnReceiveAgainClick();
  // 400 coins at 0.01 s take about 4 s, so 6 s leaves room for the advert's answer. The balance
  // ends at 512 + 400 = 912.
  Run(6.0);  // the advert pays on a later frame; 400 coins land 0.01 s apart
  EXPECT_EQ(gb::BoxPurse().Coins(), 912);
  EXPECT_EQ(panel->ShownCoin(), 912);
  // Hidden after the reward, so the advert's coins cannot be claimed a second time.
  EXPECT_FALSE(panel->GetNode().Find("Content/ReceiveAgain")->IsActiveSelf());
  EXPECT_EQ(Host().CallsOf("showRewardAds"),
            (std::vector<std::vector<std::string>>{{"Compound", "MultipleGoldCoin"}}));
}

// The number game keeps the shared panel with its own choices: no free coins to claim (Restart
// shows at once), Home goes straight home, and the badge only for a best set in this game.
// Escape is the panel's Home in every game: it is the only way on from a lost game.
TEST_F(Panels, FailurePanelChoicesByGameAndEscapeLeadsHome) {
  // The expected differences per game. badgeOnATie is the badge when the score only equals the
  // stored best, and escapeAsks is whether Escape brings up the back-home question.
  struct Case {
    GameType game;
    bool freeCoins;
    bool badgeOnATie;
    bool escapeAsks;
  } cases[] = {
      {GameType::Compound, true, true, true},
      {GameType::NumberGame, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.game));
    Open("Home");
    Run(0.1);
    Cookie::SetString(CookieDefs::CompoundHighestScore, "5000");
    Cookie::SetString(CookieDefs::NumberHightestScore, "5000");
    gb::GameHooks hooks = ScoreHooks(5000);
    hooks.newBest = [] { return false; };  // 5000 only ties the best
    // Without a newBest hook the panel judges by the stored best, where 5000 against 5000 still
    // earns the badge. With the hook its answer decides, and here that is no.
    if (c.game == GameType::Compound) hooks.newBest = nullptr;
    gb::GameHooks::Register(c.game, hooks);
    auto* panel = gb::CommonFailPanel::Open(c.game);
    ASSERT_NE(panel, nullptr);
    const engine::Node& node = panel->GetNode();
    EXPECT_EQ(node.Find("Content/Receive")->IsActiveSelf(), c.freeCoins);
    EXPECT_EQ(node.Find("Content/FreeCoin")->IsActiveSelf(), c.freeCoins);
    EXPECT_EQ(node.Find("Content/Restart")->IsActiveSelf(), !c.freeCoins);
    EXPECT_EQ(node.Find("Content/BestBadge")->IsActiveSelf(), c.badgeOnATie);
    // Escape may destroy the panel, after which the pointer and the node reference are no longer
    // usable. The handle gives null once the node is gone.
    const engine::NodeHandle handle = panel->GetNode().Handle();
    EXPECT_TRUE(gb::ShellPanel::CloseTop());  // Escape
    Run(0.5);
    const bool failStillOpen = handle.Get() != nullptr;
    EXPECT_EQ(gb::ShellPanel::Top() != nullptr && gb::ShellPanel::Top()->TypeName() == "BackHome",
              c.escapeAsks);
    EXPECT_EQ(failStillOpen, c.escapeAsks) << "the lost game's panel is never just closed";
    // True in both cases, since the panel was opened over the home. Whether the panel is still
    // there is what tells the two paths apart.
    EXPECT_EQ(engine::MainScenes().CurrentName(), "Home");
    gb::GameHooks::Clear(c.game);
  }
}

// One panel shape everywhere: the coloured band over a card follows the card's round top corners.
TEST_F(Panels, EveryPanelsBandHasTheCardsRoundTopCorners) {
  const std::pair<const char*, const char*> panels[] = {
      {"Common", "BackHome"},
      {"Common", "HomeTip"},
      {"Common", "ComTipBox"},
      {"Common", "CommonFailPanel"},
      {"Common", "ShopPanel"},
      {"Common", "GetCoinPanel"},
      {"Common", "ComSet"},
      {"Common", "SetPanel"},
      {"Common", "UI/CloseAdsWindow"},
      {"Klotski", "KlotskiSuccessPanel"},
      {"Klotski", "KlotskiSelectPanel"},
      {"Jump", "JumpResult"},
  };
  for (const auto& [module, path] : panels) {
    SCOPED_TRACE(std::string(module) + "/" + path);
    // The templates are loaded on their own without opening the panels, so no game state or hooks
    // are needed.
    auto tree = gb::ResourceManager::LoadTemplate(module, path);
    ASSERT_NE(tree, nullptr);
    const engine::Node* card = tree->FindDeep("Body");
    const engine::Node* band = tree->FindDeep("Band");
    ASSERT_TRUE(card != nullptr && band != nullptr);
    const float round = card->Get<engine::RoundedRect>()->CornerRadius();
    // Rules out a card and a band that agree only because both have square corners.
    EXPECT_GT(round, 0.0f);
    EXPECT_EQ(band->Get<engine::RoundedRect>()->CornerRadius(), round);
  }
}

TEST_F(Panels, MusicSwitchedOnPlaysTheMusicOfWhereTheSettingsWereOpened) {
  struct Case {
    SetType from;
    GameType game;
    std::vector<std::string> music;
  };
  // Opened from the home, the home's music wins even when a game is named. An empty list means
  // that switching music on starts nothing in that game.
  const Case cases[] = {
      {SetType::Home, GameType::None, {"HomeBG"}},
      {SetType::Home, GameType::Compound, {"HomeBG"}},
      {SetType::Game, GameType::Compound, {}},
      {SetType::Game, GameType::PopStar, {"StarBg"}},
      {SetType::Game, GameType::NumberGame, {"number_bg"}},
      {SetType::Game, GameType::Klotski, {}},
      {SetType::Game, GameType::Jump, {}},
  };
  for (const Case& c : cases) {
    // The click is a toggle, so each case has to start from off.
    Cookie::SetString(CookieDefs::isOpenAudio, "0");
    auto* set = gb::ComSetCtrl::Open(c.from, c.game);
    ASSERT_NE(set, nullptr);
    // Forgets the music of earlier cases, so only what the click starts is compared.
    MusicPlayed();
    set->OnAudioClick();
    EXPECT_EQ(Cookie::GetString(CookieDefs::isOpenAudio), "1");
    EXPECT_EQ(MusicPlayed(), c.music) << gb::GameTypeName(c.game);
    set->OnAudioClick();
    EXPECT_EQ(Cookie::GetString(CookieDefs::isOpenAudio), "0");
    set->ClosePanel();
    Run(0.05);
  }
}

TEST_F(Panels, SettingsCoverTheBoardUntilTheyClose) {
  auto* set = gb::ComSetCtrl::Open(SetType::Game, GameType::Compound);
  ASSERT_NE(set, nullptr);
  EXPECT_TRUE(gb::UIManager::Inst().OpenSet);
  EXPECT_TRUE(set->GetNode().Find("Content/Home")->IsActiveSelf());
  set->OnHomeClick();  // the back-home question, then cancelled
  auto* back = dynamic_cast<gb::BackHome*>(gb::ShellPanel::Top());
  ASSERT_NE(back, nullptr);
  back->OnCancelClick();
  Run(0.05);
  // The question opened and closed over the settings. Its closing must not drop the flag, which
  // belongs to the settings panel beneath.
  EXPECT_TRUE(gb::UIManager::Inst().OpenSet) << "the settings are still open";
  set->ClosePanel();
  Run(0.05);
  EXPECT_FALSE(gb::UIManager::Inst().OpenSet);
}

TEST_F(Panels, AGrantedPurchaseAddsItsCoinsAndShowsThem) {
  // Lets the host grant the purchase. The product named here has to match the one behind buy
  // button 1, which the check on the call confirms.
  UseScript("purchase -> PurchaseCallBack 0 Coin_4400\n");
  gb::Util::ShowShop();
  auto* shop = dynamic_cast<gb::ShopPanel*>(gb::ShellPanel::Top());
  ASSERT_NE(shop, nullptr);
  shop->OnBuyClick(1);
  EXPECT_EQ(Host().CallsOf("purchase"), (std::vector<std::vector<std::string>>{{"Coin_4400"}}));
  Run(0.1);
  // The purse starts empty, so the balance equals the amount bought. The same figure then has to
  // reach the new panel, the shop still open beneath it and the home's chip.
  EXPECT_EQ(gb::BoxPurse().Coins(), 4400);
  auto* got = dynamic_cast<gb::GetCoinPanel*>(gb::ShellPanel::Top());
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(TextAt(&got->GetNode(), "Content/CoinText"), "x4400");
  EXPECT_EQ(TextAt(&shop->GetNode(), "Content/Balance/Count"), "4400");
  EXPECT_EQ(TextAt(&Root(), "SetTall/CoinChip/CoinText"), "4400") << "the home follows too";
}

TEST_F(Panels, ChoosingALanguageSwitchesTheOpenScreenBeforeThePanelGoes) {
  auto* languages = gb::SetPanelCtrl::Open(GameType::None);
  ASSERT_NE(languages, nullptr);
  languages->OnChooseClick("JP");
  EXPECT_EQ(Cookie::GetString(CookieDefs::CurLanguage), "JP");
  // No frame has run since the choice, so the title must have changed within the click itself. The
  // panel is given its frames only afterwards.
  EXPECT_EQ(TextAt(&Root(), "SetTall/Title"), gb::JsonManager::GetString("Name", "JP"));
  Run(0.05);
  EXPECT_EQ(gb::ShellPanel::Top(), nullptr);
}

TEST_F(Panels, MiniAlertsFasterThanOnePerHalfSecondAreDropped) {
  gb::AlertMiniWidgetCtrl::Show("one");
  gb::AlertMiniWidgetCtrl::Show("two");
  // Just past the half second, so the next alert is let through, and still early enough for "one"
  // to be on screen beside it.
  Run(0.6);
  gb::AlertMiniWidgetCtrl::Show("three");
  auto* alert = gb::AlertMiniWidgetCtrl::Current();
  ASSERT_NE(alert, nullptr);
  std::vector<std::string> shown;
  for (const auto& line : alert->GetNode().Children())
    shown.push_back(line->Find("TxtMsg")->Get<engine::Label>()->Text());
  EXPECT_EQ(shown, (std::vector<std::string>{"one", "three"}));
  // The lines are gone but the widget that holds them stays, which is why it can still be asked
  // for its children.
  Run(2.5);
  EXPECT_EQ(alert->GetNode().ChildCount(), 0u) << "lines go after rising";
}

TEST_F(Panels, BlockPuzzleMusicSwitchesOnlyWhenTheBoardCrossesThirtyEmptyCells) {
  // Starts from the normal music, so the first count of 40 is no change and plays nothing.
  gb::Util::IsBg = true;
  MusicPlayed();
  // A track starts only when the count changes sides: 40 to 20 gives "danger", 10 to 31 gives
  // "bg". Exactly 30 belongs to the danger side. A count of -1 plays the current side's track
  // again without changing it.
  const std::pair<int, std::vector<std::string>> steps[] = {
      {40, {}},     {20, {"danger"}}, {10, {}},     {-1, {"danger"}},
      {31, {"bg"}}, {50, {}},         {-1, {"bg"}}, {30, {"danger"}}};
  for (const auto& [count, music] : steps) {
    gb::Util::SwitchBgMusic(count);
    Run(0.05);  // "bg" is not preloaded: its first play waits for its load
    EXPECT_EQ(MusicPlayed(), music) << count;
  }
}

}  // namespace
