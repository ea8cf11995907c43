/*
 * Runs ResourceManager and TemplateManager over real files, which the fixture writes into a
 * temporary folder and sets as the resource root. Loads by module and name then go through the
 * file handler, which picks the container from the file it finds. The tests cover containers of
 * the wrong kind, materials, templates with nested instances, background template loads and
 * spawning by full store path. The root must be set before anything is loaded.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/time/Scheduler.h"
#include "resources/ResourceManager.h"
#include "resources/TemplateManager.h"

namespace {

using gb::ResourceManager;

// A small store on disk: the built-in file handler over it.
class ResourceStore : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogToStderr(false);
    // One folder per test and process: CTest runs the tests of this file side by side.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           ("gb_resource_store_" + std::string(test->name()) + "_" + std::to_string(getpid()));
    // A run that crashed earlier with the same process id may have left files behind, which would
    // make missing assets appear to exist.
    std::filesystem::remove_all(root);
    Write("BuildOut/Tetris/Sprites/Block/0.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
    Write("BuildOut/Tetris/Sprites/Beep.wav", "RIFF");  // a sound where a sprite is expected
    Write("BuildOut/Tetris/Sounds/put_on.wav", "RIFF");
    Write("BuildOut/Common/Textures/Bg.png", "png");
    Write("BuildOut/Common/Fonts/Thai.font", R"({"language": "TH", "bold": true})");
    Write("BuildOut/Number/Materials/glow.mat", R"({"grey": false})");
    Write("BuildOut/Common/Templates/Demo/Button.json",
          R"({"name": "Button", "size": [200, 88], "children": [
                {"name": "Label", "components": [{"type": "Label", "text": "OK"}]}]})");
    // Panel has no name of its own and nests the Common button under the new name Close, so its
    // label is found at Close/Label.
    Write("BuildOut/Tetris/Templates/UI/Panel.json",
          R"({"children": [{"template": "Common/Demo/Button", "name": "Close"}]})");
    Write("BuildOut/Common/Templates/ShopPanel.json", R"({"name": "ShopPanel"})");
    Write("BuildOut/Tetris/Templates/Broken.json", "{ not json");
    engine::SetResourceRoot(root);
    ResourceManager::Reset();
  }
  void TearDown() override {
    ResourceManager::Reset();
    // Nodes destroyed in a test are held in a queue until flushed; emptying it here keeps them
    // from reaching the next test.
    engine::FlushDestroyed();
    std::filesystem::remove_all(root);
    engine::SetLogToStderr(true);
  }
  void Write(const std::string& relative, const std::string& text) {
    auto file = root / relative;
    // ofstream does not create folders, so without this the write would fail and leave no file.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::filesystem::path root;
};

TEST_F(ResourceStore, ContainerLoadsGiveWhatTheyHoldAndNothingOfAnotherKind) {
  // A picture is named by its store path without .svg, unlike the clip below, which carries the
  // full path of the file on disk.
  EXPECT_EQ(ResourceManager::LoadSprite("Tetris", "Block/0"),
            (gb::PictureRef{"BuildOut/Tetris/Sprites/Block/0"}));
  EXPECT_EQ(ResourceManager::LoadTexture("Common", "Bg"),
            (gb::PictureRef{"BuildOut/Common/Textures/Bg"}));
  EXPECT_EQ(ResourceManager::LoadSprite("Tetris", "Beep"), std::nullopt);  // holds a sound
  EXPECT_EQ(ResourceManager::LoadSound("Tetris", "Block/0"), nullptr);     // holds a picture
  EXPECT_EQ(ResourceManager::LoadSprite("Tetris", "Block/9"), std::nullopt);

  auto clip = ResourceManager::LoadSound("Tetris", "put_on");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->File(), root / "BuildOut/Tetris/Sounds/put_on.wav");

  // The font file holds a language and a weight, and both come back in the FontRef.
  EXPECT_EQ(ResourceManager::LoadFont("Common", "Thai"), (gb::FontRef{"TH", true}));
}

TEST_F(ResourceStore, MaterialsGreyAndDefaultNeedNoFile) {
  auto grey = ResourceManager::LoadMaterial("Tetris", "grey");
  auto normal = ResourceManager::LoadMaterial("Tetris", "default");
  ASSERT_TRUE(grey && normal);
  engine::Node node;
  grey->ApplyTo(node);
  EXPECT_TRUE(node.Grey());
  // Applying default must undo grey on the same node, so it has to set the state and not merely
  // leave it alone.
  normal->ApplyTo(node);
  EXPECT_FALSE(node.Grey());
  // A material other than the two fixed names needs its .mat file: glow has one in Number, shiny
  // has none.
  EXPECT_TRUE(ResourceManager::LoadMaterial("Number", "glow"));
  EXPECT_EQ(ResourceManager::LoadMaterial("Tetris", "shiny"), nullptr);
}

TEST_F(ResourceStore, TemplatesGiveANewTreeEveryTimeWithNestedInstances) {
  auto first = ResourceManager::LoadTemplate("Tetris", "UI/Panel");
  ASSERT_TRUE(first);
  // The JSON gives no name for the root, so it takes the last part of the asset path, UI/Panel.
  EXPECT_EQ(first->Name(), "Panel");
  ASSERT_TRUE(first->Find("Close/Label"));
  // Changing the first tree shows whether instances share nodes: if they did, the second would
  // read "changed" instead of "OK".
  first->Find("Close/Label")->Get<engine::Label>()->SetText("changed");

  auto second = ResourceManager::LoadTemplate("Tetris", "UI/Panel");
  ASSERT_TRUE(second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(second->Find("Close/Label")->Get<engine::Label>()->Text(), "OK");

  engine::LogCapture log;
  EXPECT_EQ(ResourceManager::LoadTemplate("Tetris", "Missing"), nullptr);
  // Broken JSON gives null just as a missing file does, but it is also logged as not valid JSON.
  EXPECT_EQ(ResourceManager::LoadTemplate("Tetris", "Broken"), nullptr);
  EXPECT_TRUE(log.ContainsError("not valid JSON"));
  EXPECT_EQ(ResourceManager::LoadTemplate("Tetris", "../../../etc/passwd"), nullptr);
}

TEST_F(ResourceStore, BackgroundTemplateLoadsArriveOnTheNextFrame) {
  std::vector<std::unique_ptr<engine::Node>> got;
  int calls = 0;
  // Misses are counted but not kept, which is why two calls leave a single tree in got.
  auto keep = [&](std::unique_ptr<engine::Node> n) {
    ++calls;
    if (n) got.push_back(std::move(n));
  };
  ResourceManager::AsyncLoadTemplate("Tetris", "UI/Panel", keep);
  ResourceManager::AsyncLoadTemplate("Tetris", "Missing", keep);
  // Even though the files are on disk and quick to read, no completion may run before the request
  // returns on a first load.
  EXPECT_EQ(calls, 0);
  engine::MainScheduler().Advance(1.0 / 60);
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(got.size(), 1u);
  // No frame is advanced after this request. The cache must hold something trees can be built
  // from, not the tree already handed out, since each caller owns its node.
  ResourceManager::AsyncLoadTemplate("Tetris", "UI/Panel", keep);  // cached: a new tree at once
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NE(got[0].get(), got[1].get());
  EXPECT_TRUE(got[1]->Find("Close/Label"));
}

TEST_F(ResourceStore, TemplateManagerSpawnsFromStorePathsWhileItIsPlaced) {
  // Inst gives null, not a manager made on demand, until a node carries the component.
  EXPECT_EQ(gb::TemplateManager::Inst(), nullptr);
  auto home = std::make_unique<engine::Node>("Home");
  auto& manager = home->Add<gb::TemplateManager>();
  EXPECT_EQ(gb::TemplateManager::Inst(), &manager);

  // Unlike LoadTemplate, this takes the whole store path, module and Templates folder included,
  // without .json.
  auto panel = manager.SpawnTemplate("BuildOut/Common/Templates/ShopPanel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->Name(), "ShopPanel");
  engine::LogCapture log;
  EXPECT_EQ(manager.SpawnTemplate("BuildOut/Common/Templates/GetCoinPanel"), nullptr);
  EXPECT_TRUE(log.ContainsError("GetCoinPanel"));

  // Destroy only queues the node, so the flush comes before the owner is released. After that Inst
  // must be null again and not point at the dead component.
  home->Destroy();
  engine::FlushDestroyed();
  home.reset();
  EXPECT_EQ(gb::TemplateManager::Inst(), nullptr);
}

}  // namespace
