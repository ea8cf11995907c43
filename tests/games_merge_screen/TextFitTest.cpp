// The sliding merge's texts in every language, in the boxes its screen, undo panel and timed offer
// show them in: inside the box, on the screen, words whole, not shrunk past the floor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScreenFixture.h"
#include "engine/scene/SceneManager.h"
#include "persistence/Cookie.h"
#include "tests/support/TextFitCheck.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/Languagetype.h"
#include "ui/localisation/StringDefs.h"

namespace gb::test {
namespace {

TEST_F(CompoundScreenTest, TheScreenAndItsPanelsFitInEveryLanguage) {
  ASSERT_TRUE(JsonManager::LoadDataFolder(std::filesystem::path(GB_SOURCE_DIR) /
                                          "assets/BuildOut/Common/Data"));
  std::string language = "EN";
  StringDefs::SetLanguageSource([&language] { return language; });
  gbtest::TextFitCheck fit;
  Cookie::SetString("GameCoin", "123456");
  Cookie::SetString("CompoundHighestScore", "987654");
  for (std::string_view code : kLanguageCodes) {
    language = std::string(code);
    Cookie::SetString("CurLanguage", language);
    Open(3);
    fit.CheckShown(engine::MainScenes().Current()->Root(), "Screen", language);
    for (int propType : {0, 1}) {
      Scene().View().ShowRevocationPanel(propType);
      Frames(0.6);
      fit.CheckShown(engine::MainScenes().Current()->Root(), "Undo", language);
      Leave();
      Open(3);
    }
    Scene().View().ShowPropPanel();
    Frames(0.6);
    fit.CheckShown(engine::MainScenes().Current()->Root(), "Offer", language);
    Leave();
  }
  StringDefs::SetLanguageSource({});
  EXPECT_GT(fit.Checked(), 300);
  EXPECT_TRUE(fit.Clean()) << fit.Table();
}

}  // namespace
}  // namespace gb::test
