/*
 * Follows a language change from the stored choice to the text on screen. Lookups ask StringDefs,
 * whose source here reads the stored code, and JsonManager supplies the text from a two-row table.
 * Labels do not watch the stored value: the event tells the visible ones to look their text up
 * again, so the code has to be stored before the event is sent. The panel tests run the same path
 * from a button click.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Template.h"
#include "tests/ui_manager/UITestFixture.h"
#include "ui/components/LanguageSet.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/TransTxt.h"

namespace gb::test {
namespace {

using ::testing::ElementsAre;

constexpr const char* kTable = R"([
  {"StringKey": "Start", "CN": "开始游戏", "EN": "Start", "JP": "スタート"},
  {"StringKey": "Language", "CN": "语言", "EN": "Language", "JP": "言語"}
])";

class LocalisedTextTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    ASSERT_TRUE(JsonManager::LoadLanguageTable(kTable));
    StringDefs::SetLanguageSource([] { return Cookie::GetString(CookieDefs::CurLanguage); });
    // Gives the tests a known starting language, whatever was stored before.
    Cookie::SetString(CookieDefs::CurLanguage, "EN");
  }
  void TearDown() override {
    // The source is held outside the fixture and would otherwise still be in place for the next
    // test.
    StringDefs::SetLanguageSource({});
    UITest::TearDown();
  }

  // Stores first, then announces. Listeners read the stored code when the event arrives, so the
  // reverse order would translate into the old language.
  static void SwitchTo(std::string_view code) {
    Cookie::SetString(CookieDefs::CurLanguage, code);
    EventManager::Inst().DispatchEvent(EventDefs::EventUpdateLanguage);
  }

  // Parsing throws on malformed JSON, so a slip in a test's template ends that test at once.
  engine::Node* Build(const char* json) {
    engine::TemplateContext context;
    context.source = "Test/Panel";
    return scene->AddChild(engine::InstantiateTemplate(nlohmann::json::parse(json), context));
  }
};

TEST_F(LocalisedTextTest, ATranslatedTextFollowsTheLanguageOnlyWhileShown) {
  engine::Node* text = scene->CreateChild("StartText");
  // The label sits on a child and the translating component on its parent, so the component has to
  // find it below itself. It sets the text when added, before any event.
  auto& label = text->CreateChild("Caption")->Add<engine::Label>("?");
  text->Add<TransTxt>(TransKey::Start);
  EXPECT_EQ(label.Text(), "Start");

  SwitchTo("JP");
  EXPECT_EQ(label.Text(), "スタート");
  EXPECT_EQ(label.Style().language, "JP");  // the font follows the language

  text->SetActive(false);
  // Hiding takes the component off the event, so the switch to CN passes it by and the Japanese
  // text stays. Showing it again subscribes it and looks the text up afresh.
  EXPECT_EQ(EventManager::Inst().ListenerCount(EventDefs::EventUpdateLanguage), 0u);
  SwitchTo("CN");
  EXPECT_EQ(label.Text(), "スタート");
  text->SetActive(true);
  EXPECT_EQ(label.Text(), "开始游戏");
  SwitchTo("EN");
  EXPECT_EQ(label.Text(), "Start");
}

TEST_F(LocalisedTextTest, TemplatesNameTheKeyByNameOrNumber) {
  // A key may be given as a name or as its enum value; 34 has to yield "Language". For an unknown
  // name the component is left out, and the label keeps its text.
  engine::Node* texts = Build(R"({"name": "Texts", "children": [
    {"name": "ByName", "components": [{"type": "Label"}, {"type": "TransTxt", "transKey": "Start"}]},
    {"name": "ByNumber", "components": [{"type": "Label"}, {"type": "TransTxt", "transKey": 34}]},
    {"name": "Unknown", "components": [{"type": "Label", "text": "kept"},
                                      {"type": "TransTxt", "transKey": "NoSuchKey"}]}]})");
  EXPECT_EQ(texts->Find("ByName")->Get<engine::Label>()->Text(), "Start");
  EXPECT_EQ(texts->Find("ByNumber")->Get<engine::Label>()->Text(), "Language");
  engine::Node* unknown = texts->Find("Unknown");
  EXPECT_EQ(unknown->Get<engine::Label>()->Text(), "kept");
  EXPECT_EQ(unknown->Get<TransTxt>(), nullptr);
  EXPECT_TRUE(log.ContainsError("NoSuchKey"));
}

// The language buttons carry no data besides their node names, so the name doubles as the code
// that is stored: "JP" stores JP.
constexpr const char* kLanguagePanel = R"({"name": "LanguagePanel",
  "components": [{"type": "LanguageSet"}],
  "children": [
    {"name": "Title", "components": [{"type": "Label"}]},
    {"name": "Buttons", "children": [
      {"name": "EN", "size": [200, 88], "components": [{"type": "Button"}]},
      {"name": "JP", "size": [200, 88], "components": [{"type": "Button"}]}]},
    {"name": "Close", "size": [88, 88], "components": [{"type": "Button"}]}]})";

TEST_F(LocalisedTextTest, ChoosingALanguageStoresItAndRetranslatesBeforeThePanelGoes) {
  RecordButtonSound();
  auto& start = scene->CreateChild("StartText")->Add<engine::Label>();
  start.GetNode().Add<TransTxt>(TransKey::Start);
  engine::Node* panel = Build(kLanguagePanel);
  ASSERT_NE(panel->Get<LanguageSet>(), nullptr);
  EXPECT_EQ(panel->Find("Title")->Get<engine::Label>()->Text(), "Language");

  Journal().clear();
  int recorder = 0;
  // Runs during the event and notes two things at that moment: whether the text is already
  // translated and whether the panel is already destroyed.
  const EventCallback<> seen(&recorder, "Seen", [&] {
    Journal().push_back(start.Text() + (panel->IsDestroyed() ? " after" : " before"));
  });
  EventManager::Inst().AddEvent(EventDefs::EventUpdateLanguage, seen);
  panel->Find("Buttons/JP")->Get<engine::Button>()->onClick();
  // The callback refers to locals of this test and must not stay registered after it.
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateLanguage, seen);

  EXPECT_EQ(Cookie::GetString(CookieDefs::CurLanguage), "JP");
  EXPECT_THAT(Journal(), ElementsAre("play button", "スタート before"));
  EXPECT_TRUE(panel->IsDestroyed());
}

TEST_F(LocalisedTextTest, ClosingTheLanguagePanelChangesNothing) {
  RecordButtonSound();
  engine::Node* panel = Build(kLanguagePanel);
  Journal().clear();
  panel->Find("Close")->Get<engine::Button>()->onClick();
  EXPECT_THAT(Journal(), ElementsAre("play button"));
  EXPECT_TRUE(panel->IsDestroyed());
  EXPECT_EQ(Cookie::GetString(CookieDefs::CurLanguage), "EN");
}

}  // namespace
}  // namespace gb::test
