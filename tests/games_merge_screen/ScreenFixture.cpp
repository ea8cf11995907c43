/*
 * Builds the world the screen tests run in and drives it. SetUp swaps the process-wide services
 * for private ones and registers an empty home; Open then seeds the random source and loads the
 * game screen on top of them, and TearDown takes it all down again, screen first. Input goes
 * through the scene manager like a player's, but time passes only in Frames, so a test decides
 * exactly how far an animation has come when it looks.
 */
#include "ScreenFixture.h"

#include <unistd.h>
#include <cmath>
#include <sstream>

#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "engine/base/MemoryPreferences.h"
#include "engine/base/Preferences.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Label.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"
#include "games/merge/rules/CompoundDefs.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "ui/localisation/StringDefs.h"
#include "ui/manager/UIComponentTypes.h"

namespace gb::test {
namespace {

// Gives Leave somewhere to go without loading the real home.
class EmptyScene final : public engine::Scene {};

engine::Vec2 DesignCentre(const engine::Node& node) {
  return node.LocalToDesign({0, 0});
}

}  // namespace

// Preferences, data folder and resource root are process-wide, so they are set before any scene
// can be opened.
void CompoundScreenTest::SetUp() {
  engine::SetLogToStderr(false);
  engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Test name and process id keep tests running in parallel out of each other's folders; clearing
  // it first removes what an aborted run with the same id may have left.
  dataDir = std::filesystem::temp_directory_path() /
            ("gb_mergescreen_" + std::string(info->name()) + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  engine::SetDataDirectory(dataDir);
  engine::SetResourceRoot(GB_SOURCE_DIR "/assets");
  ResourceManager::Reset();
  UIComponentTypes::Register();
  GameDataManager::SetLoad(false);
  // Read through the cookie on each request, so a test can change the language while the screen is
  // open.
  StringDefs::SetLanguageSource([] { return Cookie::GetString(CookieDefs::CurLanguage); });
  engine::MainScenes().Register("Home", [] { return std::make_unique<EmptyScene>(); });
}

// The screen goes first, while preferences and data folder still stand, because leaving it writes
// the last game. Scheduled calls and tweens are dropped next, and the language source is cleared
// before the preferences it reads.
void CompoundScreenTest::TearDown() {
  engine::MainScenes().Unload();
  engine::FlushDestroyed();
  engine::MainScheduler().CancelAll();
  engine::MainTweens().KillAll();
  SoundManager::ResetInst();
  StringDefs::SetLanguageSource({});
  engine::SetMainPreferences(nullptr);
  engine::SetDataDirectory({});
  std::filesystem::remove_all(dataDir);
}

void CompoundScreenTest::Open(std::uint64_t seed, bool continueSaved) {
  // Seed and continue flag must be set before Load, which builds the scene. Opening twice with one
  // seed therefore deals the same tiles.
  rng.Seed(seed);
  GameDataManager::SetLoad(continueSaved);
  engine::MainScenes().Register("Compound", [this] {
    // Emptied whenever a screen is built, so the record starts with that screen's own calls.
    shell = ShellRecord{};
    return std::make_unique<CompoundScene>(Recording(GameType::Compound, shell), &rng);
  });
  ASSERT_TRUE(engine::MainScenes().Load("Compound"));
  Frames(0.3);  // the first tiles have grown
}

void CompoundScreenTest::Leave() {
  engine::MainScenes().Load("Home");
  Frames(0.1);
}

void CompoundScreenTest::Frames(double seconds) {
  constexpr double dt = 1.0 / 60.0;
  // Runs whole frames, rounding up: 0.1 s gives 6 frames and 0.12 s gives 8. The small margin
  // keeps rounding errors in the sum from adding a frame when the time is an exact multiple.
  for (double t = 0; t < seconds - 1e-9; t += dt) {
    engine::MainScheduler().Advance(dt);
    engine::MainTweens().Update(dt);
    engine::MainScenes().Update(dt);
  }
}

// Needs the game screen to be the current scene, so it is of no use after Leave.
CompoundScene& CompoundScreenTest::Scene() const {
  auto* scene = dynamic_cast<CompoundScene*>(engine::MainScenes().Current());
  EXPECT_NE(scene, nullptr);
  return *scene;
}

engine::Node& CompoundScreenTest::Screen() const {
  engine::Node* screen = Scene().Root().Find("Compound");
  EXPECT_NE(screen, nullptr);
  return *screen;
}

// Records a failure for a missing path; use PopLayerChild where absence is a valid answer.
engine::Node* CompoundScreenTest::Node(std::string_view path) const {
  engine::Node* node = Screen().Find(path);
  EXPECT_NE(node, nullptr) << path;
  return node;
}

engine::Node* CompoundScreenTest::PopLayerChild(std::string_view name) const {
  engine::Node* layer = Screen().Find("PopLayer");
  if (layer == nullptr) return nullptr;
  for (const auto& child : layer->Children()) {
    // A closed panel may stay among the children until the destroy queue is flushed, so destroyed
    // ones count as gone.
    if (child->Name() == name && !child->IsDestroyed()) return child.get();
  }
  return nullptr;
}

std::string CompoundScreenTest::Text(std::string_view path) const {
  engine::Node* node = Node(path);
  auto* label = node != nullptr ? node->Get<engine::Label>() : nullptr;
  // The marker text makes a comparison fail readably.
  return label != nullptr ? label->Text() : "<no label>";
}

// Press and release fall on the node's origin with no frame between them; the three frames
// afterwards let the click take effect.
void CompoundScreenTest::Click(engine::Node& node) {
  const engine::Vec2 at = DesignCentre(node);
  engine::MainScenes().Input().Press(at);
  engine::MainScenes().Input().Release(at);
  Frames(0.05);
}

void CompoundScreenTest::TouchSwipe(MoveDirection md) {
  // Design y grows upward, so Up is a positive step. A Left swipe goes from (0, -40) over -40 and
  // -80 to x = -120, one frame per step, and is released there.
  engine::Vec2 step{};
  switch (md) {
    case MoveDirection::Left:
      step = {-40, 0};
      break;
    case MoveDirection::Right:
      step = {40, 0};
      break;
    case MoveDirection::Up:
      step = {0, 40};
      break;
    case MoveDirection::Down:
      step = {0, -40};
      break;
  }
  engine::Vec2 at{0, -40};
  auto& input = engine::MainScenes().Input();
  input.Press(at);
  for (int i = 0; i < 3; ++i) {
    at = at + step;
    input.Move(at);
    Frames(1.0 / 60.0);
  }
  input.Release(at);
}

// Steps no frames, so two calls in a row reach the screen while the first move is still sliding.
void CompoundScreenTest::Key(const std::string& name) {
  engine::MainScenes().Key(engine::KeyEvent{name});
}

void CompoundScreenTest::SaveGame(const CompoundGameData& data) {
  ASSERT_TRUE(GameDataManager::SaveData(GameType::Compound, data));
}

std::string CompoundScreenTest::BoardText() const {
  std::ostringstream out;
  const auto values = Manager().Board().Values();
  for (const auto& row : values) {
    for (int v : row) out << (v == 0 ? std::string("_") : std::to_string(v)) << ' ';
    out << "/ ";
  }
  return out.str();
}

// Call it once slides and pops have ended, since it expects final positions and full scale.
void CompoundScreenTest::ExpectTilesMatchBoard() const {
  const CompoundBoard& board = Manager().Board();
  const CompoundTiles& tiles = Scene().View().Tiles();
  EXPECT_EQ(tiles.Count(), board.Tiles().size()) << BoardText();
  std::size_t live = 0;
  // Counts the nodes themselves as well as the view's own tally, to catch a picture the view has
  // forgotten but not removed.
  for (const auto& child : Screen().Find("Board/Tiles")->Children()) live += !child->IsDestroyed();
  EXPECT_EQ(live, board.Tiles().size()) << "pictures left over: " << BoardText();
  for (const BlockNumber& t : board.Tiles()) {
    engine::Node* node = tiles.TileNode(t.Id);
    ASSERT_NE(node, nullptr) << "tile " << t.Id << " has no picture";
    const engine::Vec2 want = CompoundDefs::CellPosition(t.Row, t.Col);
    EXPECT_NEAR(node->Position().x, want.x, 0.01) << BoardText();
    EXPECT_NEAR(node->Position().y, want.y, 0.01) << BoardText();
    EXPECT_NEAR(node->Scale().x, 1.0f, 0.01);
    EXPECT_EQ(node->Find("Num")->Get<engine::Label>()->Text(), std::to_string(t.Num));
  }
}

}  // namespace gb::test
