// Frames of the jump screen, headless, during a jump from one box to the next (the piece in the
// air, the stage rebuilt every frame): the whole frame with software rendering, the screen's own
// share (physics step, stage triangles, draw list) without it, and the physics step alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/SceneClient.h"
#include "core/Timer.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "engine/base/MemoryPreferences.h"
#include "engine/base/Preferences.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/Window.h"
#include "games/jump/screen/JumpScene.h"
#include "persistence/Cookie.h"
#include "persistence/MemoryGameStore.h"
#include "ui/manager/UIComponentTypes.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFlightFrames = 110;  // a jump of 1/3 s press takes about 1.85 s in the air

struct HeadlessJump {
  HeadlessJump() {
    engine::SetLogToStderr(false);
    engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
    engine::SetDataDirectory(std::filesystem::temp_directory_path() / "gb_jump_bench");
    engine::SetResourceRoot(std::string(GB_BINARY_DIR) + "/assets");
    gb::UIComponentTypes::Register();
    gb::Cookie::InitData();
    window = engine::Window::Open({true, {}, "bench"});
    engine::MainScenes().Register("Jump", gb::MakeJumpScene);
    loop = std::make_unique<engine::FrameLoop>(*window, client, engine::LoopOptions{});
  }
  // Each benchmark opens the screen and closes it again, so no scene outlives the process's
  // clocks at exit.
  void Enter() {
    engine::MainScenes().Load("Jump");
    for (int k = 0; k < 10; ++k) loop->Step(kFrame, true);
  }
  static void Leave() { engine::MainScenes().Unload(); }
  // A fresh game with the piece just thrown toward the next box.
  void Throw() {
    gb::JumpManager& m = gb::JumpScene::Inst()->Manager();
    m.Restart();
    m.OnPress();
    for (int k = 0; k < 20; ++k) loop->Step(kFrame, false);
    m.OnRelease();
  }

  std::unique_ptr<engine::Window> window;
  app::SceneClient client;
  std::unique_ptr<engine::FrameLoop> loop;
};

HeadlessJump& Screen() {
  static auto* screen = new HeadlessJump();  // never destroyed: the process's services outlive it
  return *screen;
}

void PerFrame(benchmark::State& state) {
  state.counters["ms_per_frame"] =
      // Frames per millisecond, inverted: milliseconds per frame.
      benchmark::Counter(static_cast<double>(state.iterations() * kFlightFrames) / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Whole frames: advance, stage, draw list, software rendering.
void BM_JumpFrameInFlight(benchmark::State& state) {
  HeadlessJump& screen = Screen();
  screen.Enter();
  for (auto _ : state) {
    state.PauseTiming();
    screen.Throw();
    state.ResumeTiming();
    for (int f = 0; f < kFlightFrames; ++f) screen.loop->Step(kFrame, true);
  }
  HeadlessJump::Leave();
  PerFrame(state);
}
BENCHMARK(BM_JumpFrameInFlight)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same frames without the software rendering: the physics step, the stage's triangles and
// the draw list.
void BM_JumpFrameInFlightWithoutRendering(benchmark::State& state) {
  HeadlessJump& screen = Screen();
  engine::DrawList list;
  screen.Enter();
  for (auto _ : state) {
    state.PauseTiming();
    screen.Throw();
    state.ResumeTiming();
    for (int f = 0; f < kFlightFrames; ++f) {
      screen.client.Advance(kFrame);
      screen.client.BuildFrame(list);
      benchmark::DoNotOptimize(list.data());
    }
  }
  HeadlessJump::Leave();
  PerFrame(state);
}
BENCHMARK(BM_JumpFrameInFlightWithoutRendering)->Unit(benchmark::kMillisecond)->Iterations(20);

class NoView final : public gb::JumpView {
  void GameStarted() override {}
  void StageSpawned(const gb::StageBox&) override {}
  void Jumped(double) override {}
  void Landed(int, bool) override {}
  void GameOver(int, int, bool) override {}
};

// The rules alone: one fixed physics step with the contact judging, the piece in the air.
void BM_JumpPhysicsStep(benchmark::State& state) {
  gb::VirtualTimer timer;
  NoView view;
  gb::MemoryGameStore<gb::JumpNoSave> store;
  gb::JumpManager m(view, store, timer);
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kFlightFrames == 0) {
      m.Restart();
      m.OnPress();
      timer.Advance(1.0 / 3);
      m.OnRelease();
    }
    m.Update(kFrame);
  }
}
BENCHMARK(BM_JumpPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
