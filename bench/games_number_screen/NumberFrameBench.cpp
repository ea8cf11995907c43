// Frames of the number game's screen, headless, through a long cascade: one shot whose merges run
// five passes up a full column beside a crowded board. Measured with the software rendering, as
// the program draws each frame, and without it: the screen's own share (rules, tweens, effects and
// the draw list).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/SceneClient.h"
#include "core/Random.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "engine/base/MemoryPreferences.h"
#include "engine/base/Preferences.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/KeyEvent.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/Window.h"
#include "games/number/rules/NumberDefs.h"
#include "games/number/rules/NumberGameData.h"
#include "games/number/screen/NumberScene.h"
#include "persistence/Cookie.h"
#include "persistence/GameDataManager.h"
#include "ui/manager/UIComponentTypes.h"

namespace {

constexpr int kCascadeFrames = 150;  // 2.5 s: the shot, five passes and their settling

// Column 0 from the top: a 2, then 64, 32, 16, 8, 4 and a 2 at the foot. A 2 shot there doubles
// the foot and climbs the column pass by pass; columns 1 to 4 are full of large values that never
// join in.
gb::NumberGameData CascadeGame() {
  gb::NumberGameData d;
  const int column0[] = {2, 64, 32, 16, 8, 4, 2};
  for (int r = 0; r < gb::NumberDefs::RowCount; ++r) {
    d.GameInfo.push_back({r, 0, false, column0[r], -1});
    for (int c = 1; c < gb::NumberDefs::ColCount; ++c) {
      if (r > 4) continue;
      d.GameInfo.push_back({r, c, false, (r + c) % 2 == 0 ? 1024 : 4096, -1});
    }
  }
  d.GameInfo.push_back({-1, -1, false, 2, 2});
  return d;
}

struct HeadlessNumberScreen {
  HeadlessNumberScreen() {
    engine::SetLogToStderr(false);
    engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
    engine::SetDataDirectory(std::filesystem::temp_directory_path() / "gb_number_bench");
    engine::SetResourceRoot(std::string(GB_BINARY_DIR) + "/assets");
    gb::UIComponentTypes::Register();
    gb::MainRng().Seed(3);
    gb::Cookie::InitData();
    gb::Cookie::SetString(gb::NumberDefs::GuideKey, "1");
    window = engine::Window::Open({true, {}, "bench"});
    engine::MainScenes().Register("Number", gb::MakeNumberScene);
    loop = std::make_unique<engine::FrameLoop>(*window, client, engine::LoopOptions{});
  }
  ~HeadlessNumberScreen() {
    loop.reset();
    engine::MainScenes().Unload();
  }
  // Enters the screen on the cascade board and lets it settle (pictures load on first draw).
  void EnterCascade() {
    gb::GameDataManager::SaveData(gb::GameType::NumberGame, CascadeGame());
    gb::GameDataManager::SetLoad(true);
    engine::MainScenes().Load("Number");
    // The open screen goes before the box's registries do at exit (they are made on first use,
    // after this bench's statics, so they would be destroyed first).
    static const bool unloadAtExit = std::atexit([] { engine::MainScenes().Unload(); }) == 0;
    (void)unloadAtExit;
    for (int k = 0; k < 30; ++k) loop->Step(1.0 / 60, true);
  }
  void Shoot() {
    engine::MainScenes().Key(engine::KeyEvent{"A"});
    engine::MainScenes().Key(engine::KeyEvent{"A"});
    engine::MainScenes().Key(engine::KeyEvent{"Space"});
  }

  std::unique_ptr<engine::Window> window;
  app::SceneClient client;
  std::unique_ptr<engine::FrameLoop> loop;
};

HeadlessNumberScreen& Screen() {
  static auto* screen = new HeadlessNumberScreen();
  return *screen;
}

void ReportPerFrame(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kCascadeFrames);
  state.counters["ms_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kCascadeFrames),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void CheckFivePasses(benchmark::State& state) {
  auto* scene = dynamic_cast<gb::NumberScene*>(engine::MainScenes().Current());
  if (scene == nullptr || scene->Manager().ComboCount() != 5) {
    state.SkipWithError("the cascade did not run five passes");
  }
}

// The cascade's frames as the program makes them: advance, draw list, software rendering.
void BM_FrameDuringFivePassCascade(benchmark::State& state) {
  HeadlessNumberScreen& screen = Screen();
  for (auto _ : state) {
    state.PauseTiming();
    screen.EnterCascade();
    screen.Shoot();
    state.ResumeTiming();
    for (int f = 0; f < kCascadeFrames; ++f) screen.loop->Step(1.0 / 60, true);
  }
  CheckFivePasses(state);
  ReportPerFrame(state);
}
BENCHMARK(BM_FrameDuringFivePassCascade)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same frames without the software rendering: the screen's own share.
void BM_FrameDuringFivePassCascadeWithoutRendering(benchmark::State& state) {
  HeadlessNumberScreen& screen = Screen();
  engine::DrawList list;
  for (auto _ : state) {
    state.PauseTiming();
    screen.EnterCascade();
    screen.Shoot();
    state.ResumeTiming();
    for (int f = 0; f < kCascadeFrames; ++f) {
      screen.client.Advance(1.0 / 60);
      screen.client.BuildFrame(list);
      benchmark::DoNotOptimize(list.data());
    }
  }
  CheckFivePasses(state);
  ReportPerFrame(state);
}
BENCHMARK(BM_FrameDuringFivePassCascadeWithoutRendering)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
