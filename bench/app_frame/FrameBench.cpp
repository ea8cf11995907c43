// One headless frame of the placeholder home: advance, build the draw list, software-render it.
#include <benchmark/benchmark.h>

#include "app/PlaceholderHome.h"
#include "app/SceneClient.h"
#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/Window.h"

namespace {

// Sets up one headless home scene and times its frames two ways: through the loop's Step, and by
// calling the client's Advance and BuildFrame directly, which leaves the loop out. The constructor
// takes one step before timing starts, so first-frame loading stays out of the results. The loop
// is built on the window and client, so it must go before them.
struct HeadlessHome {
  HeadlessHome() {
    engine::SetLogToStderr(false);
    engine::SetResourceRoot(std::string(GB_BINARY_DIR) + "/assets");
    window = engine::Window::Open({true, {}, "bench"});
    engine::MainScenes().Register("Home", [] { return app::MakePlaceholderHome("C"); });
    engine::MainScenes().Load("Home");
    loop = std::make_unique<engine::FrameLoop>(*window, client, engine::LoopOptions{});
    loop->Step(1.0 / 60);  // fonts and pictures load on the first frame
  }
  ~HeadlessHome() {
    loop.reset();
    engine::MainScenes().Unload();
  }
  std::unique_ptr<engine::Window> window;
  app::SceneClient client;
  std::unique_ptr<engine::FrameLoop> loop;
};

void BM_PlaceholderFrame(benchmark::State& state) {
  // Static, since the library may call this function several times while settling the iteration
  // count; the setup still runs once.
  static HeadlessHome home;
  for (auto _ : state) home.loop->Step(1.0 / 60, true);
}
BENCHMARK(BM_PlaceholderFrame)->Unit(benchmark::kMillisecond);

void BM_PlaceholderDrawListOnly(benchmark::State& state) {
  static HeadlessHome home;
  engine::DrawList list;
  for (auto _ : state) {
    home.client.Advance(1.0 / 60);
    home.client.BuildFrame(list);
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_PlaceholderDrawListOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
