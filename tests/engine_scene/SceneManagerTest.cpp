/*
 * Checks how SceneManager switches scenes, now or in the background, and what outlives a switch.
 * Scenes are built by registered factories; a load leaves the old scene, builds and enters the new
 * one, and queues the old tree, which the next Update frees after updating the new scene. Nodes on
 * the persistent root stay through a switch and are drawn and hit above the current scene.
 * JournalScene and its Recorder write to one shared journal, so the order of calls across scenes
 * can be compared.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/DrawListBuilder.h"
#include "engine/scene/SceneManager.h"

namespace engine::test {
namespace {

class JournalScene : public Scene {
 public:
  JournalScene(Journal& j, std::string id) : j_(j), id_(std::move(id)) {
    // Added during construction, so the content's "added" and "enable" entries come before the
    // scene's "enter".
    Root().CreateChild("content")->Add<Recorder>(j_, id_ + ".content");
  }
  void OnEnter() override { j_.push_back(id_ + ".enter"); }
  void OnExit() override { j_.push_back(id_ + ".exit"); }
  void OnKey(const KeyEvent& key) override { j_.push_back(id_ + ".key:" + key.name); }
  void OnKeyUp(const KeyEvent& key) override { j_.push_back(id_ + ".keyup:" + key.name); }
  void Update(double) override { j_.push_back(id_ + ".sceneUpdate"); }

 private:
  Journal& j_;
  std::string id_;
};

class SceneManagerTest : public SceneTest {
 protected:
  void SetUp() override {
    for (const char* name : {"Home", "Startup"}) {
      // The factory runs once per load, long after this loop; it copies the pointer `name`, which
      // stays good because it points to a string literal.
      scenes.Register(name, [this, name] { return std::make_unique<JournalScene>(j, name); });
    }
  }
  // Declared before `scenes` so that it is destroyed after it: recorders in a scene still held
  // there write to this journal as they go.
  Journal j;
  SceneManager scenes;
};

TEST_F(SceneManagerTest, LoadSwitchesAtOnceAndFreesTheOldTreeAtTheEndOfTheFrame) {
  std::vector<std::string> changes;
  scenes.AddSceneChanged(
      [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
  ASSERT_TRUE(scenes.Load("Home"));
  j.clear();
  ASSERT_TRUE(scenes.Load("Startup"));
  EXPECT_EQ(scenes.CurrentName(), "Startup");
  EXPECT_EQ(scenes.Current()->Root().Name(), "Startup");
  // The old scene is left and disabled before the new one is even built, so the two are never
  // enabled together. Home's destroy is absent here, as it waits for the next Update.
  EXPECT_EQ(j, (Journal{"Home.exit", "Home.content.disable", "Startup.content.added",
                        "Startup.content.enable", "Startup.enter"}));
  j.clear();
  scenes.Key({"Escape"});
  scenes.KeyUp({"Escape"});
  scenes.Update(0.016);
  EXPECT_EQ(j, (Journal{"Startup.key:Escape", "Startup.keyup:Escape", "Startup.sceneUpdate",
                        "Startup.content.update", "Home.content.destroy"}));
  EXPECT_EQ(changes, (std::vector<std::string>{">Home", "Home>Startup"}));
}

TEST_F(SceneManagerTest, UnknownSceneLogsAndChangesNothing) {
  scenes.Load("Home");
  LogCapture log;
  EXPECT_FALSE(scenes.Load("Nowhere"));
  // An unknown name still gives a load object, already done and failed, so the caller can check it
  // like any other.
  auto load = scenes.LoadAsync("Nowhere");
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(load->failed());
  EXPECT_EQ(scenes.CurrentName(), "Home");
  EXPECT_TRUE(log.ContainsError("Nowhere"));
}

TEST_F(SceneManagerTest, DontDestroyOnLoadNodesMoveOnTopOfTheNextScene) {
  scenes.Load("Home");
  Node& overlay = Box(scenes.Current()->Root(), "overlay", {0, 0}, {10, 10});
  overlay.Get<RoundedRect>()->SetColor({9, 9, 9, 255});
  overlay.SetDontDestroyOnLoad(true);
  Box(scenes.Current()->Root(), "page", {0, 0}, {10, 10});
  scenes.Load("Startup");
  Box(scenes.Current()->Root(), "game", {0, 0}, {10, 10});
  scenes.Update(0.016);

  EXPECT_EQ(scenes.Persistent().Find("overlay"), &overlay);
  EXPECT_EQ(scenes.Current()->Root().Find("page"), nullptr);
  DrawList list;
  scenes.BuildDrawList(list);
  // The overlay and "game" are left; "page" went with Home.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.back().color, (Color{9, 9, 9, 255}));  // the persistent root draws last
  EXPECT_EQ(scenes.Input().HitTest({0, 0}), nullptr);
  overlay.Add<Button>();
  scenes.Current()->Root().Find("game")->Add<Button>();
  // Both boxes cover this point, and the one drawn last gets the touch. Before they had buttons,
  // neither was hit.
  EXPECT_EQ(scenes.Input().HitTest({0, 0}), &overlay);
}

// Before a program returns from main everything goes, the overlays on the persistent root too,
// while what their components call into still lives; the manager stays usable.
TEST_F(SceneManagerTest, ShutdownDestroysTheSceneAndThePersistentNodesNow) {
  scenes.Load("Home");
  Node* overlay = scenes.Persistent().CreateChild("overlay");
  overlay->Add<Recorder>(j, "overlay");
  j.clear();
  scenes.Shutdown();
  // Both trees are disabled before either is destroyed, and the destroy entries appear without an
  // Update, so Shutdown flushes the queue itself.
  EXPECT_EQ(j, (Journal{"Home.exit", "Home.content.disable", "overlay.disable",
                        "Home.content.destroy", "overlay.destroy"}));
  EXPECT_EQ(scenes.Current(), nullptr);
  EXPECT_EQ(scenes.Persistent().Find("overlay"), nullptr);
  EXPECT_TRUE(scenes.Load("Startup"));
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  scenes.Load("Home");
  auto load = scenes.LoadAsync("Startup");
  load->allowSceneActivation = false;
  bool completed = false;
  load->completed = [&] { completed = true; };
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    scenes.Update(0.016);
    progress.push_back(load->progress());
  }
  // Each Update adds 0.3 up to the limit: 0.3, 0.6, 0.9, then 0.9 again for as long as activation
  // is held back.
  EXPECT_NEAR(progress[0], 0.3f, 1e-6);
  EXPECT_NEAR(progress[1], 0.6f, 1e-6);
  EXPECT_EQ(progress[2], progress[4]);
  EXPECT_NEAR(progress[4], 0.9f, 1e-6);
  EXPECT_EQ(scenes.CurrentName(), "Home");
  EXPECT_FALSE(load->isDone());

  load->allowSceneActivation = true;
  scenes.Update(0.016);
  EXPECT_EQ(scenes.CurrentName(), "Startup");
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_TRUE(completed);
}

TEST_F(SceneManagerTest, AButtonMaySwitchScenesFromItsOwnClick) {
  scenes.Load("Home");
  Node& play = Box(scenes.Current()->Root(), "play", {0, 0}, {100, 100});
  // The handler replaces the scene that holds the button while the button's own click is running.
  // This works because Load only queues the old tree, which lives until the Update below.
  play.Add<Button>([&] { scenes.Load("Startup"); });
  scenes.Input().Press({0, 0});
  scenes.Input().Release({0, 0});
  EXPECT_EQ(scenes.CurrentName(), "Startup");
  scenes.Update(0.016);
  EXPECT_EQ(scenes.Input().HitTest({0, 0}), nullptr);
}

TEST_F(SceneManagerTest, LoadAskedForDuringASwitchRunsAfterIt) {
  scenes.Register("Redirect", [this] {
    struct Redirect : Scene {
      explicit Redirect(SceneManager& m) : m_(m) {}
      // Called while the load of "Redirect" is still under way. The request is kept until that
      // switch is finished, yet runs before the outer Load returns, so the test needs no Update.
      void OnEnter() override { m_.Load("Home"); }
      SceneManager& m_;
    };
    return std::make_unique<Redirect>(scenes);
  });
  scenes.Load("Redirect");
  EXPECT_EQ(scenes.CurrentName(), "Home");
}

}  // namespace
}  // namespace engine::test
