/*
 * Sets up the process-wide state a game screen relies on, opens the screen through the main scene
 * manager and drives it with simulated frames and input. Open(), Leave() and Click() each step
 * frames themselves, while Press(), Move(), Release() and Key() only deliver the input, so a test
 * follows them with Frames() when it needs time to pass. TearDown() unloads the scene before it
 * resets the services and removes the data folder.
 */
#include "tests/support/ScreenFixture.h"

#include <unistd.h>

#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "engine/base/MemoryPreferences.h"
#include "engine/base/Preferences.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Label.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/StringDefs.h"
#include "ui/manager/UIComponentTypes.h"

namespace gb::test {
namespace {

class EmptyScene final : public engine::Scene {};

}  // namespace

void ScreenFixture::SetUp() {
  engine::SetLogToStderr(false);
  engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite, test name and process id together keep tests run in parallel out of each other's
  // folders.
  dataDir = std::filesystem::temp_directory_path() /
            ("gb_screen_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
             std::to_string(getpid()));
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  engine::SetDataDirectory(dataDir);
  engine::SetResourceRoot(GB_SOURCE_DIR "/assets");
  ResourceManager::Reset();
  UIComponentTypes::Register();
  JsonManager::EnsureLoaded();
  GameDataManager::SetLoad(false);
  Cookie::InitData();
  // The cookie is read at each lookup, so a test can change the language after set-up.
  StringDefs::SetLanguageSource([] { return Cookie::GetString(CookieDefs::CurLanguage); });
  engine::MainScenes().Register("Home", [] { return std::make_unique<EmptyScene>(); });
}

void ScreenFixture::TearDown() {
  // The scene goes first and its destroyed nodes are flushed, so they are gone before timers,
  // tweens, sound and preferences are taken away.
  engine::MainScenes().Unload();
  engine::FlushDestroyed();
  engine::MainScheduler().CancelAll();
  engine::MainTweens().KillAll();
  SoundManager::ResetInst();
  StringDefs::SetLanguageSource({});
  GameDataManager::SetLoad(false);
  engine::SetMainPreferences(nullptr);
  engine::SetDataDirectory({});
  std::filesystem::remove_all(dataDir);
}

void ScreenFixture::Open(const std::string& name,
                         std::function<std::unique_ptr<engine::Scene>()> make, bool continueSaved) {
  GameDataManager::SetLoad(continueSaved);
  engine::MainScenes().Register(name, std::move(make));
  // A fatal assertion leaves only this function, so after a failed load the test body carries on
  // without the screen.
  ASSERT_TRUE(engine::MainScenes().Load(name));
  // One frame runs before the test looks at the screen.
  Frames(1.0 / 60.0);
}

void ScreenFixture::Leave() {
  engine::MainScenes().Load("Home");
  Frames(0.1);
}

engine::Node& ScreenFixture::SceneRoot() const {
  return engine::MainScenes().Current()->Root();
}

// A missing node is a non-fatal failure and null is still returned, so callers that dereference
// the result need the path to exist.
engine::Node* ScreenFixture::Node(std::string_view path) const {
  engine::Node* node = SceneRoot().Find(path);
  EXPECT_NE(node, nullptr) << path;
  return node;
}

std::string ScreenFixture::Text(std::string_view path) const {
  engine::Node* node = SceneRoot().Find(path);
  auto* label = node != nullptr ? node->Get<engine::Label>() : nullptr;
  return label != nullptr ? label->Text() : "<no label>";
}

void ScreenFixture::Frames(double seconds) {
  constexpr double dt = 1.0 / 60.0;
  // The small margin absorbs rounding in the summed steps: 0.1 s gives six frames, where a sum
  // just under 0.1 would add a seventh.
  for (double t = 0; t < seconds - 1e-9; t += dt) {
    engine::MainScheduler().Advance(dt);
    engine::MainTweens().Update(dt);
    engine::MainScenes().Update(dt);
  }
}

void ScreenFixture::Press(engine::Vec2 design) {
  engine::MainScenes().Input().Press(design);
}
void ScreenFixture::Move(engine::Vec2 design) {
  engine::MainScenes().Input().Move(design);
}
void ScreenFixture::Release(engine::Vec2 design) {
  engine::MainScenes().Input().Release(design);
}

void ScreenFixture::Click(engine::Node& node) {
  // The node's local origin is turned into design coordinates, so the click goes through normal
  // input handling and can land on whatever covers that point.
  const engine::Vec2 at = node.LocalToDesign({0, 0});
  Press(at);
  Release(at);
  Frames(1.0 / 60.0);
}

void ScreenFixture::Key(const std::string& name) {
  engine::MainScenes().Key(engine::KeyEvent{name});
}

}  // namespace gb::test
