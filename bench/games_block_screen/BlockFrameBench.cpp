// Frames of the block puzzle's game page, headless: advance, build the draw list and render it in
// software, as the program does each frame. Measured while a shape is dragged over a crowded
// board (the shadow follows) and while a drop's clearing wave and its bursts play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "app/SceneClient.h"
#include "bench/common/CrowdedBlockGame.h"
#include "core/App.h"
#include "core/Random.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "engine/base/MemoryPreferences.h"
#include "engine/base/Preferences.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/Window.h"
#include "games/block/rules/ShapeTray.h"
#include "games/block/screen/BlockUnits.h"
#include "games/block/screen/StartupScene.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "ui/manager/UIComponentTypes.h"
#include "ui/manager/UIRoot.h"

namespace {

using gb::block::Cell;

struct HeadlessBlockPage {
  HeadlessBlockPage() {
    engine::SetLogToStderr(false);
    engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
    engine::SetDataDirectory(std::filesystem::temp_directory_path() / "gb_block_bench");
    engine::SetResourceRoot(std::string(GB_BINARY_DIR) + "/assets");
    gb::UIComponentTypes::Register();
    gb::MainRng().Seed(3);
    gb::Cookie::InitData();
    gb::Cookie::SetInt(gb::CookieDefs::CookieGuide, 3);
    window = engine::Window::Open({true, {}, "bench"});
    engine::MainScenes().Register("Startup", gb::block::MakeStartupScene);
    loop = std::make_unique<engine::FrameLoop>(*window, client, engine::LoopOptions{});
  }
  ~HeadlessBlockPage() {
    loop.reset();
    engine::MainScenes().Shutdown();
  }
  // Enters the screen on the crowded board and lets it settle (pictures load on first draw).
  void EnterCrowded() {
    gb::GameDataManager::SaveData(gb::GameType::Tetris, gb::bench::CrowdedBlockGame());
    gb::GameDataManager::SetLoad(true);
    engine::MainScenes().Load("Startup");
    for (int k = 0; k < 30; ++k) loop->Step(1.0 / 60, true);
  }
  engine::Vec2 DesignOf(engine::Vec2 world) const {
    return gb::UIRoot::GetGameAnchor()->Camera()->WorldToScreen(world);
  }
  gb::ShapeItemCtrl* Waiting(std::size_t k) const {
    const auto& waiting = gb::GameItemCtrl::GameCtrl->Board().Tray().DicInitShape();
    return gb::GameItemCtrl::PlaceShapeCtrl->FindShape(waiting.at(k).data.ShapeId);
  }

  std::unique_ptr<engine::Window> window;
  app::SceneClient client;
  std::unique_ptr<engine::FrameLoop> loop;
};

// Made by the first benchmark that needs it; torn down by main before exit begins, while the
// services its nodes call into (static managers made after the scene manager) still live.
std::unique_ptr<HeadlessBlockPage>& PageSlot() {
  static std::unique_ptr<HeadlessBlockPage> page;
  return page;
}

HeadlessBlockPage& Page() {
  if (!PageSlot()) PageSlot() = std::make_unique<HeadlessBlockPage>();
  return *PageSlot();
}

// One frame while the 2 x 2 square is held over the crowded board, the finger moving.
void BM_FrameDuringDrag(benchmark::State& state) {
  HeadlessBlockPage& page = Page();
  page.EnterCrowded();
  gb::ShapeItemCtrl* square = page.Waiting(1);
  auto& input = engine::MainScenes().Input();
  input.Press(square->GetNode().LocalToDesign({0, 0}));
  int k = 0;
  for (auto _ : state) {
    const float x = 1.0f + static_cast<float>(k++ % 70) / 10.0f;
    const engine::Vec2 at = page.DesignOf({x, 4.0f});
    input.Move({at.x, at.y - gb::App::Inst().DragOffetY});
    page.loop->Step(1.0 / 60, true);
  }
  input.Release({0, 0});
}
BENCHMARK(BM_FrameDuringDrag)->Unit(benchmark::kMillisecond);

// The same frames without the software rendering: what the screen's own work costs.
void BM_FrameDuringDragWithoutRendering(benchmark::State& state) {
  HeadlessBlockPage& page = Page();
  page.EnterCrowded();
  gb::ShapeItemCtrl* square = page.Waiting(1);
  auto& input = engine::MainScenes().Input();
  input.Press(square->GetNode().LocalToDesign({0, 0}));
  engine::DrawList list;
  int k = 0;
  for (auto _ : state) {
    const float x = 1.0f + static_cast<float>(k++ % 70) / 10.0f;
    const engine::Vec2 at = page.DesignOf({x, 4.0f});
    input.Move({at.x, at.y - gb::App::Inst().DragOffetY});
    page.client.Advance(1.0 / 60);
    page.client.BuildFrame(list);
    benchmark::DoNotOptimize(list.data());
  }
  input.Release({0, 0});
}
BENCHMARK(BM_FrameDuringDragWithoutRendering)->Unit(benchmark::kMicrosecond);

// The frames from a drop that clears row 0 through its wave and the bursts, 1.8 s of them; the
// time reported is per frame.
void BM_FrameDuringClearingWave(benchmark::State& state) {
  HeadlessBlockPage& page = Page();
  constexpr int kFrames = 108;
  for (auto _ : state) {
    state.PauseTiming();
    page.EnterCrowded();
    gb::ShapeItemCtrl* square = page.Waiting(0);
    auto& input = engine::MainScenes().Input();
    const engine::Vec2 target = page.DesignOf({0, 0});
    input.Press(square->GetNode().LocalToDesign({0, 0}));
    input.Move({target.x, target.y - gb::App::Inst().DragOffetY});
    state.ResumeTiming();
    input.Release({target.x, target.y - gb::App::Inst().DragOffetY});
    for (int f = 0; f < kFrames; ++f) page.loop->Step(1.0 / 60, true);
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
  state.counters["ms_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kFrames),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDuringClearingWave)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PageSlot().reset();  // the scene goes while everything it uses is still there
  return 0;
}
