// The game box home: what a run's first and later homes ask of the host, the continue-or-restart
// question, markers, layouts and games whose screens are not there yet.
#include <cmath>

#include <nlohmann/json.hpp>

#include "ShellFixture.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "shell/GameCatalogue.h"
#include "shell/HomeManager.h"
#include "shell/HomeStartup.h"
#include "shell/HomeTip.h"
#include "shell/PageView.h"
#include "ui/localisation/StringDefs.h"

namespace {

using gb::Cookie;
using gb::CookieDefs;
using gb::GameType;
using gb::HomeManager;
using shelltest::ShellFixture;

// Plays the part of a game's saved state. The tests ask only whether a save exists, so the score
// of 120 is not compared anywhere. FromJson takes an absent score as 0 and does not answer with an
// empty optional.
struct SavedBoard {
  int score = 0;
  nlohmann::json ToJson() const { return {{"score", score}}; }
  static std::optional<SavedBoard> FromJson(const nlohmann::json& j) {
    return SavedBoard{j.value("score", 0)};
  }
};

class Home : public ShellFixture {
 protected:
  // A stand-in for a game's screen, noting whether it was asked to continue.
  void RegisterGame(const std::string& scene) {
    // The factory runs when the scene is created, so the continue flag is noted as the game would
    // find it at that moment. One entry is added per creation, which lets a one-element list also
    // prove that the screen was opened exactly once. The lambda holds the fixture, so it must not
    // run after the test has ended.
    engine::MainScenes().Register(scene, [this] {
      continued.push_back(gb::GameDataManager::LoadGameData);
      return std::make_unique<engine::Scene>();
    });
  }
  // Calls the handler directly, without hit testing or the input router. A failed ASSERT leaves
  // only this helper, and the calling test carries on.
  static void Click(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->onClick);
    button->onClick();
  }
  // The count covers the whole test so far, so a repeated 1 means that nothing was added.
  std::size_t Splashes() { return Host().CallsOf("showSplashAds").size(); }
  std::vector<bool> continued;
};

TEST_F(Home, SplashAdvertFromTheSecondLaunchOnOncePerRun) {
  Open("Home");
  EXPECT_EQ(Cookie::GetString(CookieDefs::ShowSplash), "1");
  EXPECT_EQ(Splashes(), 0u) << "the very first launch shows no splash advert";

  // The flag marks that this run has already had its first home. Clearing it while the cookies
  // stay imitates a restart of the program.
  gb::Util::IsShowSplash = false;  // the next run of the program
  Open("Home");
  EXPECT_EQ(Splashes(), 1u);
  Open("Home");  // back from a game
  EXPECT_EQ(Splashes(), 1u);
}

TEST_F(Home, LogsInAgainOnTheFirstHomeOfARun) {
  Cookie::SetString(CookieDefs::CookieLogin, "1");
  Open("Home");
  EXPECT_EQ(Host().CallsOf("login").size(), 1u);
  EXPECT_FALSE(Cookie::HasKey(CookieDefs::CookieLogin));
  // The key was removed by the first home, so it is set again. Otherwise the second home's silence
  // could be put down to the missing key.
  Cookie::SetString(CookieDefs::CookieLogin, "1");
  Open("Home");
  EXPECT_EQ(Host().CallsOf("login").size(), 1u) << "later homes of the run do not log in";
}

TEST_F(Home, FirstLanguageFollowsTheDeviceOnlyWhenNoneIsStored) {
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "EN"}, {"pl_PL", "EN"}, {"zh_TW.UTF-8", "TW"}, {"ja_JP", "JP"}};
  for (const auto& [locale, code] : cases) {
    // A stored language blocks the choice by device, so each case has to start without one. The
    // loop ends with JP stored, and the French check after it depends on that.
    Cookie::DeleteKey(CookieDefs::CurLanguage);
    gb::HomeStartup::CheckLanguage(locale);
    EXPECT_EQ(Cookie::GetString(CookieDefs::CurLanguage), code) << locale;
  }
  gb::HomeStartup::CheckLanguage("fr_FR");
  EXPECT_EQ(Cookie::GetString(CookieDefs::CurLanguage), "JP") << "a stored choice is kept";
}

TEST_F(Home, RestartDeletesTheSavedGameBeforeTheScreenOpens) {
  RegisterGame("Compound");
  ASSERT_TRUE(gb::GameDataManager::SaveData(GameType::Compound, SavedBoard{120}));
  Open("Home");
  Click(HomeManager::Inst()->View().GameButton[3]);
  auto* tip = dynamic_cast<gb::HomeTip*>(gb::ShellPanel::Top());
  ASSERT_NE(tip, nullptr) << "a saved game asks first";
  EXPECT_EQ(engine::MainScenes().CurrentName(), "Home");
  // Cancel is the restart answer here. The save and the host's call are checked before a frame has
  // run, so the deletion is shown to happen at the click and not when the screen opens.
  tip->OnCancelClick();
  EXPECT_FALSE(gb::GameDataManager::ExistData(GameType::Compound));
  EXPECT_EQ(Host().CallsOf("BuyPoint"),
            (std::vector<std::vector<std::string>>{{"Compound_GameTimes"}}));
  Run(2.0);  // the button strip slides out, then the game's screen is let in
  EXPECT_EQ(engine::MainScenes().CurrentName(), "Compound");
  EXPECT_EQ(continued, std::vector<bool>{false});
}

TEST_F(Home, ContinueKeepsTheSavedGameAndTellsTheGame) {
  RegisterGame("Compound");
  ASSERT_TRUE(gb::GameDataManager::SaveData(GameType::Compound, SavedBoard{120}));
  Open("Home");
  Click(HomeManager::Inst()->View().GameButton[3]);
  auto* tip = dynamic_cast<gb::HomeTip*>(gb::ShellPanel::Top());
  ASSERT_NE(tip, nullptr);
  tip->OnConfirmClick();
  Run(2.0);
  EXPECT_EQ(engine::MainScenes().CurrentName(), "Compound");
  EXPECT_EQ(continued, std::vector<bool>{true});
  EXPECT_TRUE(gb::GameDataManager::ExistData(GameType::Compound));
  // The continue answer outlives the scene, so it is put back to false before other tests read it.
  gb::GameDataManager::SetLoad(false);
}

TEST_F(Home, EscapeDismissesTheQuestionWithoutAnswering) {
  RegisterGame("Compound");
  ASSERT_TRUE(gb::GameDataManager::SaveData(GameType::Compound, SavedBoard{120}));
  Open("Home");
  Click(HomeManager::Inst()->View().GameButton[3]);
  ASSERT_NE(gb::ShellPanel::Top(), nullptr);
  engine::MainScenes().Key({"Escape"});
  // As long as the other tests allow for a game to open, so a game started by mistake would show
  // up here.
  Run(2.0);
  EXPECT_EQ(gb::ShellPanel::Top(), nullptr);
  EXPECT_TRUE(gb::GameDataManager::ExistData(GameType::Compound));
  EXPECT_EQ(engine::MainScenes().CurrentName(), "Home");
}

// The cards slide in when the home opens and out when a game is chosen; only the page on screen
// moves. The other pages' cards, a page's width away, never pass through its places.
TEST_F(Home, OnlyThePageOnScreenSlidesItsCards) {
  RegisterGame("PopStar");
  for (int page : {0, 1}) {
    SCOPED_TRACE(page);
    // The stored page decides where the home opens, so both directions of "the other page" are
    // covered by the two rounds.
    Cookie::SetString(CookieDefs::GamePage, std::to_string(page));
    gb::Util::IsShowSplash = true;  // back from a game: the page it was chosen from
    Open("Home");
    // The nodes are looked up afresh at each call. A failed ASSERT ends only this lambda, not the
    // test.
    const auto checkOtherPages = [&](const char* when) {
      const engine::Node* pages = Root().FindDeep("Pages");
      ASSERT_NE(pages, nullptr);
      for (int p = 0; p < 2; ++p) {
        if (p == page) continue;
        for (int s = 0; s < 4; ++s) {
          const engine::Node* card =
              pages->Find("Page" + std::to_string(p) + "/Slot" + std::to_string(s) + "/Place/Card");
          ASSERT_NE(card, nullptr);
          // Design coordinates have their origin in the centre and the screen is 750 wide, so 375
          // is its edge. The card's own centre must lie beyond it on either side.
          EXPECT_GT(std::abs(card->LocalToDesign({0, 0}).x), 375.0f)
              << when << ": a card of page " << p << " shows on page " << page;
        }
      }
    };
    // Twenty steps of 0.05 s cover the first second. Looking only at the end would miss a card
    // that crosses the screen halfway through the slide.
    for (int i = 0; i < 20; ++i) {
      Run(0.05);
      checkOtherPages("coming in");
    }
    if (page == 0) {
      Click(HomeManager::Inst()->View().GameButton[1]);  // the star game, on the first page
      // Stops as soon as the game's screen takes over, because the home's "Pages" node is no
      // longer there to be checked.
      for (int i = 0; i < 20 && engine::MainScenes().CurrentName() == "Home"; ++i) {
        checkOtherPages("going out");
        Run(0.05);
      }
    }
  }
}

// The cards follow the rows' slots, and each opens the game whose row it shows.
TEST_F(Home, EveryCardOpensTheGameWhoseRowItShows) {
  // Each scene needs a registration, or its card would answer with the coming-soon tip and leave
  // the home on screen.
  for (const gb::GameEntry& game : gb::GameCatalogue()) RegisterGame(std::string(game.scene));
  Open("Home");
  const std::size_t cards = HomeManager::Inst()->View().Games.size();
  ASSERT_EQ(cards, gb::GameCatalogue().size());
  for (std::size_t i = 0; i < cards; ++i) {
    // The previous round ended in a game's screen, so the home is opened again and its view
    // fetched anew.
    Open("Home");
    const gb::HomeView& view = HomeManager::Inst()->View();
    const gb::GameEntry& row = *view.Games[i];
    if (i > 0) {
      // Strictly less, so two rows sharing a slot fail as well as rows out of order.
      EXPECT_LT(view.Games[i - 1]->homeSlot, row.homeSlot);
    }
    EXPECT_EQ(view.GameNameText[i]->Text(), gb::StringDefs::GetString(row.nameKey)) << row.scene;
    Click(view.GameButton[i]);
    Run(2.0);
    EXPECT_EQ(engine::MainScenes().CurrentName(), row.scene) << "card " << i;
  }
}

TEST_F(Home, AGameWithoutItsScreenAnswersWithTheComingSoonTip) {
  Open("Home");
  // Relies on no registration being left from another test, since the card test above registers
  // all the catalogue's games.
  Click(HomeManager::Inst()->View().GameButton[4]);  // the sliding tiles: no screen here
  Run(0.5);
  const engine::Node* tip = Root().FindDeep("TxtMsg");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Get<engine::Label>()->Text(), gb::StringDefs::GetString("tipMessage6"));
  // Two seconds after the click in all: the tip is seen at 0.5 s and has to be gone by 2.0 s.
  Run(1.5);
  EXPECT_EQ(Root().FindDeep("TxtMsg"), nullptr) << "the tip goes by itself";
  EXPECT_EQ(engine::MainScenes().CurrentName(), "Home");
}

TEST_F(Home, LastPlayedMarkerFollowsLastGame) {
  // Reads each marker's own switch, whether or not its parents are active.
  auto shown = [] {
    std::vector<bool> active;
    for (engine::Node* marker : HomeManager::Inst()->View().arrTips)
      active.push_back(marker->IsActiveSelf());
    return active;
  };
  Cookie::SetString(CookieDefs::lastGame, "3");
  Open("Home");
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true, false}));
  // Past the end, below zero, not a number and empty: each must leave all five markers off, with
  // none left over from the valid "3" before.
  for (const char* odd : {"9", "-1", "x", ""}) {
    Cookie::SetString(CookieDefs::lastGame, odd);
    Open("Home");
    EXPECT_EQ(shown(), std::vector<bool>(5, false)) << "\"" << odd << "\" names no marker";
  }
}

TEST_F(Home, LayoutFollowsTheScreensAspect) {
  // Height over width decides, with 1.76 as the limit. 1334 / 750 is about 1.78 and gives layout
  // 0, while 1760 / 1000 is exactly 1.76 and gives layout 1, as does the landscape 800 / 1280.
  EXPECT_EQ(HomeManager::LayoutFor({750, 1334}), 0);
  EXPECT_EQ(HomeManager::LayoutFor({1080, 2340}), 0);  // a tall phone
  EXPECT_EQ(HomeManager::LayoutFor({1000, 1760}), 1);  // exactly 1.76 is not taller
  EXPECT_EQ(HomeManager::LayoutFor({1280, 800}), 1);
  // Set before the home opens, so that the home is laid out for this size.
  engine::Device::Get().SetScreenSize({1280, 800});
  Open("Home");
  const auto& layouts = HomeManager::Inst()->View().arrSetObj;
  EXPECT_FALSE(layouts[0]->IsActiveSelf());
  EXPECT_TRUE(layouts[1]->IsActiveSelf());
}

TEST_F(Home, ThePageOfTheChosenGameIsShownOnTheWayBack) {
  RegisterGame("Jump");
  Open("Home");
  HomeManager::Inst()->View().pageView->NextPage();
  // Buttons are numbered across the pages, four to a page, so index 5 belongs to page 1.
  Click(HomeManager::Inst()->View().GameButton[5]);
  Run(2.0);
  ASSERT_EQ(engine::MainScenes().CurrentName(), "Jump");
  EXPECT_EQ(Cookie::GetString(CookieDefs::GamePage), "1");
  Open("Home");
  EXPECT_EQ(HomeManager::Inst()->View().pageView->CurrentPage(), 1);
}

// "Swipe for more games" holds wherever the swipe starts: a drag that begins on a card pages and
// opens nothing; a tap on the same card still opens its game.
TEST_F(Home, ASwipeThatStartsOnACardPagesAndATapStillOpensIt) {
  RegisterGame("Compound");
  Open("Home");
  Run(2.0);  // the cards have flown in
  engine::Node& card = HomeManager::Inst()->View().GameButton[3]->GetNode();
  // Read only after the slide has ended, since the same point is used later for the tap.
  const engine::Vec2 at = card.WorldPosition();
  engine::InputRouter& input = engine::MainScenes().Input();
  // Makes sure the press really lands on the card. A press beside it would page without proving
  // anything about cards.
  ASSERT_EQ(input.HitTest(at), &card);
  ASSERT_TRUE(input.Press(at));
  // Eight moves from 20 to 300 units to the left, with a frame after each, so the page sees a
  // gradual drag and not one jump. The small offset in y makes it slightly uneven.
  for (float dx = -20; dx >= -300; dx -= 40) {
    input.Move({at.x + dx, at.y + 3});
    Frame();
  }
  input.Release({at.x - 300, at.y + 3});
  Run(1.0);
  EXPECT_EQ(HomeManager::Inst()->View().pageView->CurrentPage(), 1);
  EXPECT_EQ(engine::MainScenes().CurrentName(), "Home") << "the swipe opened the card";

  // Brings the first page back so that the card is under the saved point again. Press and release
  // at one spot then count as a tap.
  HomeManager::Inst()->View().pageView->ScrollToPage(0, false);
  ASSERT_TRUE(input.Press(at));
  input.Release(at);
  Run(2.0);
  EXPECT_EQ(engine::MainScenes().CurrentName(), "Compound");
}

}  // namespace

namespace {

// Null while no ring is shown.
engine::Node* Ringed() {
  return engine::MainScenes().Focus().Focused();
}

TEST_F(Home, TheKeysWalkTheCardsAcrossPagesAndEnterAnswersTheQuestionWithContinue) {
  RegisterGame("Compound");
  ASSERT_TRUE(gb::GameDataManager::SaveData(GameType::Compound, SavedBoard{120}));
  Open("Home");
  const auto& cards = HomeManager::Inst()->View().GameButton;
  // Compares node identity, so the ring must be on the very card and not on a part of it. The
  // references into the view are used only while the home is open.
  auto card = [&](int i) { return &cards[static_cast<std::size_t>(i)]->GetNode(); };
  EXPECT_EQ(Ringed(), nullptr) << "no ring before a key";
  engine::MainScenes().Key({"Down"});
  Run(1.0);  // the cards' strip slides in: the ring moves onto the first card once it is there
  // The first key only shows the ring. Had Down also moved it, the ring would be on the card
  // below.
  EXPECT_EQ(Ringed(), card(0)) << "the first key shows the ring on the page's first card";
  engine::MainScenes().Key({"Right"});
  EXPECT_EQ(Ringed(), card(1));
  engine::MainScenes().Key({"Right"});  // past the page's last column: the next page
  Run(0.6);
  EXPECT_EQ(HomeManager::Inst()->View().pageView->CurrentPage(), 1);
  EXPECT_EQ(Ringed(), card(4));
  engine::MainScenes().Key({"Left"});
  Run(0.6);
  EXPECT_EQ(HomeManager::Inst()->View().pageView->CurrentPage(), 0);
  EXPECT_EQ(Ringed(), card(1)) << "back where the ring left the page";
  engine::MainScenes().Key({"Down"});
  // Each page is two cards wide, so Down from card 1 leads to card 3, the game that has the save.
  ASSERT_EQ(Ringed(), card(3));
  engine::MainScenes().Key({"Return"});
  Run(0.5);
  auto* tip = dynamic_cast<gb::HomeTip*>(gb::ShellPanel::Top());
  ASSERT_NE(tip, nullptr) << "a saved game asks first";
  EXPECT_EQ(Ringed(), tip->GetNode().Find("Content/Confirm"))
      << "the ring lands on continue, never on the restart that throws the game away";
  engine::MainScenes().Key({"Return"});
  Run(2.0);
  EXPECT_EQ(engine::MainScenes().CurrentName(), "Compound");
  EXPECT_EQ(continued, std::vector<bool>{true});
  gb::GameDataManager::SetLoad(false);
}

}  // namespace
