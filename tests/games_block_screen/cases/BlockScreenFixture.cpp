/*
 * Drives the real game screen from a test by setting up the engine's global state, sending touches
 * and stepping time. SetUp puts preferences, data folder, random seed and scenes in place, and
 * TearDown takes the shared state down again before the next test. In between, a test calls Enter
 * before it uses the board, tray or input helpers, since these reach into the loaded scene. A drag
 * turns a board cell into a design point, feeds it to the scene's input and runs frames between
 * the touches. Scheduler, tweens and scenes advance only through Step.
 */
#include "BlockScreenFixture.h"

#include <unistd.h>

#include "core/App.h"
#include "core/Random.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "engine/base/MemoryPreferences.h"
#include "engine/base/Preferences.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"
#include "games/block/rules/ShapeConfig.h"
#include "games/block/rules/ShapeTray.h"
#include "games/block/screen/StartupScene.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "resources/ResourceManager.h"
#include "resources/SoundManager.h"
#include "ui/manager/UIComponentTypes.h"
#include "ui/manager/UIRoot.h"

namespace gb::block::test {
namespace {

class EmptyScene final : public engine::Scene {};

}  // namespace

void BlockScreenTest::SetUp() {
  engine::SetLogToStderr(false);
  engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Test name and process id keep parallel runs apart; anything left in the folder from before is
  // removed first.
  dataDir = std::filesystem::temp_directory_path() /
            ("gb_block_screen_" + std::string(info->name()) + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  engine::SetDataDirectory(dataDir);
  engine::SetResourceRoot(GB_SOURCE_DIR "/assets");
  ResourceManager::Reset();
  UIComponentTypes::Register();
  // A fixed seed makes the shapes drawn the same on each run.
  MainRng().Seed(20240611);
  // The factory captures the fixture, so Startup may be loaded only while this test object lives.
  engine::MainScenes().Register("Startup", [this] {
    return std::make_unique<StartupScene>(gb::test::Recording(GameType::Tetris, calls));
  });
  engine::MainScenes().Register("Home", [] { return std::make_unique<EmptyScene>(); });
  Cookie::InitData();
}

void BlockScreenTest::TearDown() {
  // The scene goes first, while the folder and preferences it was given are still in place.
  // Step(0) then runs one frame and the destroy queue is emptied before timers and tweens are
  // dropped.
  engine::MainScenes().Unload();
  Step(0);
  engine::FlushDestroyed();
  engine::MainScheduler().CancelAll();
  engine::MainTweens().KillAll();
  GameDataManager::SetLoad(false);
  SoundManager::ResetInst();
  engine::SetMainPreferences(nullptr);
  engine::SetDataDirectory({});
  std::filesystem::remove_all(dataDir);
}

void BlockScreenTest::Enter(bool guideDone, const TetrisGameData* saved) {
  // 3 is the number of tutorial steps, so the guide counts as finished.
  if (guideDone) Cookie::SetInt(CookieDefs::CookieGuide, 3);
  if (saved != nullptr) {
    // The record and the load flag have to be set before the scene loads.
    GameDataManager::SaveData(GameType::Tetris, *saved);
    GameDataManager::SetLoad(true);
  }
  engine::MainScenes().Load("Startup");
  Step(0.05);
}

void BlockScreenTest::Leave() {
  engine::MainScenes().Load("Home");
  Step(0.05);
}

void BlockScreenTest::Step(double seconds) {
  constexpr double kFrame = 1.0 / 60;
  double left = seconds;
  // Runs at least once, so Step(0) is one frame without time. A call with 0.05 s gives three
  // frames, and a rest under 1e-9 from rounding adds no fourth.
  do {
    const double dt = left < kFrame ? left : kFrame;
    engine::MainScheduler().Advance(dt);
    engine::MainTweens().Update(dt);
    engine::MainScenes().Update(dt);
    left -= dt;
  } while (left > 1e-9);
}

BlockBoard& BlockScreenTest::Board() {
  return GameItemCtrl::GameCtrl->Board();
}

ShapeTray& BlockScreenTest::Tray() {
  return Board().Tray();
}

GamePageCtrl* BlockScreenTest::Page() {
  engine::Node* page = UIManager::Inst().FindLoaded(gb::UIType::Page, "GamePage");
  return page != nullptr ? page->Get<GamePageCtrl>() : nullptr;
}

PlaceShapeItemCtrl* BlockScreenTest::TrayView() {
  return GameItemCtrl::PlaceShapeCtrl.Get();
}

ShapeItemCtrl* BlockScreenTest::Shape(int shapeId) {
  return TrayView() != nullptr ? TrayView()->FindShape(shapeId) : nullptr;
}

std::vector<int> BlockScreenTest::Waiting() {
  std::vector<int> ids;
  for (const TrayShape& s : Tray().DicInitShape()) ids.push_back(s.data.ShapeId);
  return ids;
}

engine::Vec2 BlockScreenTest::DesignOfWorld(engine::Vec2 world) {
  return UIRoot::GetGameAnchor()->Camera()->WorldToScreen(world);
}

engine::Vec2 BlockScreenTest::DesignOfNode(const engine::Node& node) {
  return node.LocalToDesign({0, 0});
}

engine::Vec2 BlockScreenTest::FingerFor(int shapeId, Cell anchor) {
  const ShapeData& d = Shape(shapeId)->Data();
  // An even-sized shape has its centre half a cell past the anchor: a 2 x 1 shape at (4, 0) is
  // centred on (4.5, 0).
  const engine::Vec2 point{static_cast<float>(anchor.x) + (d.XCount % 2 == 0 ? 0.5f : 0.0f),
                           static_cast<float>(anchor.y) + (d.YCount % 2 == 0 ? 0.5f : 0.0f)};
  const engine::Vec2 design = DesignOfWorld(point);
  // The dragged shape is held DragOffetY away from the finger in y, so that much is taken off the
  // shape's position.
  return {design.x, design.y - App::Inst().DragOffetY};
}

void BlockScreenTest::Press(engine::Vec2 design) {
  engine::MainScenes().Input().Press(design);
}
void BlockScreenTest::Move(engine::Vec2 design) {
  engine::MainScenes().Input().Move(design);
}
void BlockScreenTest::Release(engine::Vec2 design) {
  engine::MainScenes().Input().Release(design);
}

void BlockScreenTest::Tap(engine::Vec2 design) {
  Press(design);
  // A frame runs between press and release, so the screen sees them at different times.
  Step(1.0 / 60);
  Release(design);
  Step(1.0 / 60);
}

void BlockScreenTest::TapNode(const engine::Node* node) {
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_NE(node, nullptr);
  Tap(DesignOfNode(*node));
}

void BlockScreenTest::DragShape(int shapeId, Cell anchor, double settle) {
  ShapeItemCtrl* shape = Shape(shapeId);
  ASSERT_NE(shape, nullptr) << "shape " << shapeId;
  const engine::Vec2 from = DesignOfNode(shape->GetNode());
  const engine::Vec2 to = FingerFor(shapeId, anchor);
  Press(from);
  Step(1.0 / 60);
  for (int k = 1; k <= 4; ++k) {
    const float t = static_cast<float>(k) / 4;
    Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Step(1.0 / 60);
  }
  Release(to);
  Step(settle);
}

std::optional<Cell> BlockScreenTest::FitFor(int shapeId) {
  const TrayShape* s = Tray().FindShape(shapeId);
  if (s == nullptr) return std::nullopt;
  // The lowest x wins, then the lowest y. An unknown id and a shape without room both give
  // nullopt.
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      bool fits = true;
      for (const ShapeBlockData& b : s->data.LstShapeBlock) {
        if (!Board().IsValidMapPos({x + b.X, y + b.Y})) {
          fits = false;
          break;
        }
      }
      if (fits) return Cell{x, y};
    }
  }
  return std::nullopt;
}

engine::Node* BlockScreenTest::OpenWindow(const std::string& name) {
  // Loaded is not the same as open, so the name must be in the open list first.
  for (const std::string& open : UIManager::Inst().OpenWindows()) {
    if (open == name) return UIManager::Inst().FindLoaded(gb::UIType::Window, name);
  }
  return nullptr;
}

bool BlockScreenTest::IsOpen(const std::string& name) {
  return OpenWindow(name) != nullptr;
}

TetrisGameData SavedGame(const std::vector<Cell>& cells, const std::vector<int>& trayEntries,
                         int score) {
  TetrisGameData data;
  data.CurScore = score;
  for (Cell c : cells) {
    // Colours run from 1 to 9, since the reader refuses 0 and 10: (4, 4) gives 9 and (9, 9) gives
    // 1 again.
    ShapeBlockData b(c.x, c.y, std::to_string(1 + (c.x + c.y) % 9), ShapeStatus::Init);
    data.MapData.push_back(b);
  }
  std::sort(data.MapData.begin(), data.MapData.end(),
            [](const auto& a, const auto& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
  int id = 1;
  for (int entry : trayEntries) {
    const ShapeConfigData& config = ShapeConfig::LstShape()[static_cast<std::size_t>(entry)];
    data.PlaceData.push_back(
        {config.LstShapeBlock, id++, config.XCount, config.YCount, config.InitPos, 0, 0, 0});
  }
  return data;
}

// With an empty `free` every row is full, and a saved game with such a board is rejected when
// read.
std::vector<Cell> AllCellsBut(const std::vector<Cell>& free) {
  std::vector<Cell> cells;
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      if (std::find(free.begin(), free.end(), Cell{x, y}) == free.end()) cells.push_back({x, y});
    }
  }
  return cells;
}

}  // namespace gb::block::test
