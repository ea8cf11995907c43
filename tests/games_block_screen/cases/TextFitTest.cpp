// The block puzzle's texts in every language, in the boxes its page, tutorial and windows show
// them in: inside the box, on the screen, words whole, not shrunk past the floor.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BlockScreenFixture.h"
#include "engine/scene/SceneManager.h"
#include "games/block/screen/BlockWindowData.h"
#include "games/block/screen/PauseWindowCtrl.h"
#include "games/block/screen/PropWindowCtrl.h"
#include "games/block/screen/RescueWindowCtrl.h"
#include "games/block/screen/ReviveWindowCtrl.h"
#include "games/block/screen/ScoreWindowCtrl.h"
#include "games/block/screen/SettleWindowCtrl.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "tests/support/TextFitCheck.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/Languagetype.h"
#include "ui/localisation/StringDefs.h"
#include "ui/manager/UIManager.h"

namespace gb::block::test {
namespace {

using TextFitTest = BlockScreenTest;

// For each language the tutorial, the page and then the eight windows are shown and measured in
// turn. All findings gather in one checker, so a single run reports every text that does not fit.
TEST_F(TextFitTest, ThePageTheTutorialAndEveryWindowFitInEveryLanguage) {
  ASSERT_TRUE(JsonManager::LoadDataFolder(std::filesystem::path(GB_SOURCE_DIR) /
                                          "assets/BuildOut/Common/Data"));
  std::string language = "EN";
  // The lambda holds the local string by reference, so assigning to it in the loop switches the
  // language without setting the source again.
  StringDefs::SetLanguageSource([&language] { return language; });
  gbtest::TextFitCheck fit;
  // A six-digit balance makes the coin label wide.
  Cookie::SetString(CookieDefs::GameCoin, "123456");
  // The windows are opened directly, with no game played up to them; each is paired with the name
  // it has in the report.
  const std::vector<std::pair<std::string, std::function<void()>>> windows = {
      {"Rescue", [] { RescueWindowCtrl::Show(RescueData(1, 2, 3)); }},
      {"Revive", [] { ReviveWindowCtrl::Show(); }},
      {"Score", [] { ScoreWindowCtrl::Show(); }},
      {"Settle", [] { SettleWindowCtrl::Show(); }},
      {"Pause", [] { PauseWindowCtrl::Show("98765"); }},
      {"Refresh", [] { PropWindowCtrl::Show(PropData(PropType::Update, 1, 1, 1, true)); }},
      {"Hammer", [] { PropWindowCtrl::Show(PropData(PropType::Remove, 1, 1, 1, true)); }},
      {"Add", [] { PropWindowCtrl::Show(PropData(PropType::Add, 0, 0, 0, true)); }},
  };
  for (std::string_view code : kLanguageCodes) {
    language = std::string(code);
    Cookie::SetString(CookieDefs::CurLanguage, language);
    // Reset for every language, so that entering without a saved game starts the tutorial each
    // time.
    Cookie::SetInt(CookieDefs::CookieGuide, 0);
    Enter(false);  // the tutorial's first step
    Step(1.0);
    fit.CheckShown(engine::MainScenes().Current()->Root(), "Tutorial", language);
    Leave();
    Enter(true);
    Step(1.0);
    fit.CheckShown(engine::MainScenes().Current()->Root(), "Page", language);
    for (const auto& [name, open] : windows) {
      open();
      // Lets the window settle before its texts are measured.
      Step(0.6);
      fit.CheckShown(engine::MainScenes().Current()->Root(), name, language);
      // Closes from the last window opened until none is left, so the next one is measured alone.
      while (!UIManager::Inst().OpenWindows().empty()) {
        UIManager::Inst().CloseUI(gb::UIType::Window, UIManager::Inst().OpenWindows().back());
        Step(0.1);
      }
    }
    Leave();
  }
  // The source refers to a local variable and must be dropped before the test returns.
  StringDefs::SetLanguageSource({});
  // Guards against an empty pass: a checker that saw hardly any text would also report no misfit.
  EXPECT_GT(fit.Checked(), 500);
  EXPECT_TRUE(fit.Clean()) << fit.Table();
}

}  // namespace
}  // namespace gb::block::test
