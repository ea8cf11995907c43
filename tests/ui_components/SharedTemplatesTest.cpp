// The box's shared templates build cleanly and keep the style's rules; the components' template
// types read their fields and link the nodes they name.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ComponentTestSupport.h"
#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/Template.h"
#include "engine/scene/Toggle.h"
#include "resources/ResourceManager.h"
#include "ui/components/AnimeControl.h"
#include "ui/components/ComponentTemplateTypes.h"
#include "ui/components/FitCamera.h"
#include "ui/components/UIAnimation.h"
#include "ui/components/UIAnimationBreath.h"
#include "ui/components/UIDepth.h"
#include "ui/components/UIMask.h"
#include "ui/components/VideoPlayer.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/TransTxt.h"

namespace gb::test {
namespace {

// Builds the real templates from the assets folder, so these tests fail when a template file
// breaks a rule as well as when the code that reads it does.
class SharedTemplatesTest : public ComponentTest {
 protected:
  // Component types are registered before any template is built, because templates name their
  // components by type string. The text data has to be loaded as well, since the label tests
  // compare the words behind the keys. A failed load is fatal here, and GoogleTest then skips the
  // test body.
  void SetUp() override {
    engine::SetLogToStderr(false);
    engine::SetResourceRoot(GB_SOURCE_DIR "/assets");
    ResourceManager::Reset();
    TransTxt::RegisterComponentType();
    RegisterUIComponentTypes();
    ASSERT_TRUE(JsonManager::LoadDataFolder(GB_SOURCE_DIR "/assets/BuildOut/Common/Data"));
  }
  // Loads a shared template by its short name and hands ownership to the root. When loading fails
  // the test is already marked as failed, and the root is returned only so that the caller still
  // has a valid reference.
  engine::Node& Spawn(const std::string& name) {
    auto made = ResourceManager::LoadTemplate("Common", "Shared/" + name);
    EXPECT_NE(made, nullptr) << name;
    if (!made) return *root;
    return *root->AddChild(std::move(made));
  }
  engine::LogCapture log;
};

TEST_F(SharedTemplatesTest, EveryTemplateBuildsWithoutATemplateError) {
  for (const char* name : {"Button", "ButtonSecondary", "CloseButton", "Panel", "Toggle",
                           "CoinCounter", "Backdrop", "TutorialMask"}) {
    // Cleared for each template so that an error is reported against the name that caused it.
    log.Clear();
    Spawn(name);
    for (const auto& line : log.Lines())
      EXPECT_NE(line.level, engine::LogLevel::Error) << name << ": " << line.text;
  }
}

TEST_F(SharedTemplatesTest, PressableTemplatesAreBigEnoughAndRaisedOverTheirShadow) {
  for (const char* name : {"Button", "ButtonSecondary", "CloseButton", "Toggle"}) {
    engine::Node& n = Spawn(name);
    EXPECT_GE(n.Size().y, 88) << name;
    EXPECT_GE(n.Size().x, 88) << name;
    const bool pressable = n.Get<engine::Button>() != nullptr || n.Get<engine::Toggle>() != nullptr;
    EXPECT_TRUE(pressable) << name;
    // The shadow is optional, but a template that has one must also have a Face. The shadow needs
    // the lower sibling index to be drawn beneath the face, and a negative y to show below it, as
    // y points up.
    if (engine::Node* shadow = n.Find("Shadow")) {
      EXPECT_LT(shadow->GetSiblingIndex(), n.Find("Face")->GetSiblingIndex()) << name;
      EXPECT_LT(shadow->Position().y, 0) << name;
    }
  }
}

TEST_F(SharedTemplatesTest, LabelsShowTheirTextKeyAndInstancesChangeIt) {
  Frame(0);
  engine::Node& primary = Spawn("Button");
  engine::Node& secondary = Spawn("ButtonSecondary");
  engine::Node& panel = Spawn("Panel");
  // No frame runs after the templates are spawned, so the labels must already hold their text when
  // Spawn returns.
  EXPECT_EQ(primary.Find("Label")->Get<engine::Label>()->Text(), "OK");
  EXPECT_EQ(secondary.Find("Label")->Get<engine::Label>()->Text(), "Cancel");
  EXPECT_EQ(panel.Find("Title")->Get<engine::Label>()->Text(), "Settings");
  EXPECT_NE(panel.Find("Close")->Get<engine::Button>(), nullptr);
  EXPECT_NE(panel.Find("Content"), nullptr);

  // Changing the key has to rewrite the label at once, again without a frame in between.
  primary.Find("Label")->Get<TransTxt>()->SetTransKey(TransKey::Start);
  EXPECT_EQ(primary.Find("Label")->Get<engine::Label>()->Text(), "Start");

  // The override forms the style notes teach.
  const nlohmann::json instance = R"({"name": "Screen", "children": [
      {"template": "Common/Shared/Button", "name": "Play",
       "overrides": {"Label": {"components": [{"type": "TransTxt", "transKey": "Start"}]}}},
      {"template": "Common/Shared/Panel", "name": "SetPanel",
       "overrides": {"Header/Band": {"components": [{"type": "RoundedRect", "color": "#FF8A3D"}]}}}]})"_json;
  auto screen = engine::InstantiateTemplate(
      instance, {[](std::string_view ref) -> std::optional<nlohmann::json> {
                   // Turns a reference into a file path by splitting it at the first slash and
                   // putting the Templates folder between the parts: "Common/Shared/Button"
                   // becomes Common/Templates/Shared/Button.json under BuildOut.
                   auto text =
                       std::ifstream(std::string(GB_SOURCE_DIR "/assets/BuildOut/") +
                                     std::string(ref.substr(0, ref.find('/'))) + "/Templates" +
                                     std::string(ref.substr(ref.find('/'))) + ".json");
                   // A file that does not open is reported as having no template, because the JSON
                   // parser would throw on a failed stream.
                   if (!text) return std::nullopt;
                   return nlohmann::json::parse(text);
                 },
                 "styleExamples"});
  ASSERT_NE(screen, nullptr);
  root->AddChild(std::move(screen));
  EXPECT_EQ(root->Find("Screen/Play/Label")->Get<engine::Label>()->Text(), "Start");
  // The override names only the type and the colour of a component on a nested node. FF, 8A and 3D
  // are 255, 138 and 61.
  EXPECT_EQ(root->Find("Screen/SetPanel/Header/Band")->Get<engine::RoundedRect>()->GetColor(),
            (engine::Color{255, 138, 61, 255}));
  // The log has not been cleared in this test, so the three templates spawned at the top are
  // covered here as well.
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(SharedTemplatesTest, ComponentTypesReadTheirFieldsAndLinkTheNodesTheyName) {
  // The order of the nodes matters: "Fit" names "Canvas", which comes later in the list, so links
  // can only be resolved once the nodes they point to exist.
  const nlohmann::json tree = R"({
    "name": "Screen", "size": [750, 1334],
    "children": [
      {"name": "Games", "children": [{"name": "A", "size": [10, 10]}, {"name": "B", "size": [10, 10]}],
       "components": [{"type": "AnimeControl", "buttons": ["A", "B"], "sceneName": "Startup"}]},
      {"name": "Title", "size": [100, 50], "components": [
        {"type": "UIAnimation", "choseAnimationType": "TopIn", "playType": 1, "ease": "OutBack",
         "animationDuration": 0.5, "delay": 0.1, "targetValue": [1, 2, 3], "isOutOfScreen": true,
         "curve": [[0, 0], [1, 1]], "effect": "Common/Test/Sparkle"},
        {"type": "UIAnimationBreath", "endValue": 1.1, "isStartPlay": true},
        {"type": "UIAnimationFade"}]},
      {"name": "Mask", "size": [750, 1334], "components": [{"type": "UIMask", "target": "Title", "color": "#00000080"}]},
      {"name": "Fit", "components": [{"type": "FitCamera", "scaler": "Canvas"}]},
      {"name": "Canvas", "components": [{"type": "UIScaler", "matchWidthOrHeight": 0.5}]},
      {"name": "Fx", "size": [10, 10], "components": [{"type": "UIDepth", "order": 130}, {"type": "ShowFPS", "updateInterval": 1}]},
      {"name": "Promo", "size": [320, 200], "components": [
        {"type": "PlayVideo", "frames": "Common/UI/Promo/frame_", "frameCount": 8, "frameRate": 6}]},
      {"name": "Backdrop", "size": [750, 1334], "components": [{"type": "MaskClose"}]}
    ]})"_json;
  // The tree refers to no other template, so the resolver is left empty.
  auto screen = engine::InstantiateTemplate(tree, {{}, "test"});
  ASSERT_NE(screen, nullptr);
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

  const auto* control = screen->Find("Games")->Get<AnimeControl>();
  ASSERT_EQ(control->m_srcObj.size(), 2u);
  // Button names are looked up from the component's own node, so "B" finds Games/B, and the list
  // keeps the order given in the template.
  EXPECT_EQ(control->m_srcObj[1].Get(), screen->Find("Games/B"));
  EXPECT_EQ(control->sceneName, "Startup");
  const auto* anim = screen->Find("Title")->Get<UIAnimation>();
  EXPECT_EQ(anim->ChoseAnimationType, AnimationType::TopIn);
  // The template gives this field as the number 1 and choseAnimationType as a name, so enum fields
  // are read in both forms.
  EXPECT_EQ(anim->PlayType, AnimationPlayType::PlayOnShow);
  EXPECT_EQ(anim->Ease, engine::Ease::OutBack);
  EXPECT_FLOAT_EQ(anim->TargetValue.z, 3);
  EXPECT_TRUE(anim->IsOutOfScreen);
  EXPECT_FLOAT_EQ(screen->Find("Title")->Get<UIAnimationBreath>()->EndValue, 1.1f);
  EXPECT_EQ(screen->Find("Mask")->Get<UIMask>()->Target(), screen->Find("Title"));
  // The link holds the Canvas node, not the UIScaler component on it.
  EXPECT_EQ(screen->Find("Fit")->Get<FitCamera>()->Scaler.Get(), screen->Find("Canvas"));
  EXPECT_EQ(screen->Find("Fx")->Get<UIDepth>()->order, 130);
  // The template lists only PlayVideo on this node, so the player found here was added while that
  // component's fields were read.
  const auto* player = screen->Find("Promo")->Get<VideoPlayer>();
  ASSERT_EQ(player->Frames().size(), 8u);
  // The Sprites folder goes in after the first part of the path, and frame numbers start at 1, so
  // a frameCount of 8 ends at frame_8.
  EXPECT_EQ(player->Frames()[0], "BuildOut/Common/Sprites/UI/Promo/frame_1");
  EXPECT_TRUE(player->IsPlaying());
}

// A bad value must not stop the build: the screen is still made, each error quotes the offending
// text, and the field keeps a usable value.
TEST_F(SharedTemplatesTest, BadFieldsAreReportedAndSkipped) {
  const nlohmann::json tree = R"({"name": "S", "children": [
      {"name": "A", "components": [{"type": "UIAnimation", "choseAnimationType": "Spin", "ease": "Wobbly"}]},
      {"name": "M", "components": [{"type": "UIMask", "target": "Nowhere"}]}]})"_json;
  auto screen = engine::InstantiateTemplate(tree, {{}, "bad"});
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(log.ContainsError("Spin"));
  EXPECT_TRUE(log.ContainsError("Wobbly"));
  EXPECT_TRUE(log.ContainsError("Nowhere"));
  // The unknown type name leaves the animation on Custom, and a mask whose target was not found
  // has no hole and so covers everything.
  EXPECT_EQ(screen->Find("A")->Get<UIAnimation>()->ChoseAnimationType, AnimationType::Custom);
  EXPECT_FALSE(screen->Find("M")->Get<UIMask>()->HasHole());
}

}  // namespace
}  // namespace gb::test
