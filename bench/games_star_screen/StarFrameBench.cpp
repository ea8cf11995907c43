// Frames of the star game's screen, headless, at its busiest: the drop-in of 100 stars, a 20-star
// pop with its falls and column slides, and the end-of-level blink of 30 stars left. Each is timed
// twice: the whole frame as the program runs it (advance, draw list, software rendering), and the
// screen's own share (advance and draw list, without the rendering). Times are per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SceneClient.h"
#include "core/Random.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "engine/base/MemoryPreferences.h"
#include "engine/base/Preferences.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/Window.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"
#include "games/star/rules/StarGameData.h"
#include "games/star/screen/PopStarScene.h"
#include "games/star/screen/StarLook.h"
#include "persistence/Cookie.h"
#include "persistence/GameDataManager.h"
#include "shell/GameHooks.h"
#include "ui/manager/UIComponentTypes.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct HeadlessStarScreen {
  HeadlessStarScreen() {
    // The clocks, the scene manager and the game hooks are made first, so they outlive this
    // screen at exit.
    engine::MainScheduler();
    engine::MainTweens();
    engine::MainScenes();
    gb::GameHooks::Of(gb::GameType::PopStar);
    engine::SetLogToStderr(false);
    engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
    engine::SetDataDirectory(std::filesystem::temp_directory_path() / "gb_star_bench");
    engine::SetResourceRoot(std::string(GB_BINARY_DIR) + "/assets");
    gb::UIComponentTypes::Register();
    gb::MainRng().Seed(3);
    gb::Cookie::InitData();
    window = engine::Window::Open({true, {}, "bench"});
    engine::MainScenes().Register("PopStar", gb::MakePopStarScene);
    loop = std::make_unique<engine::FrameLoop>(*window, client, engine::LoopOptions{});
  }
  ~HeadlessStarScreen() {
    loop.reset();
    engine::MainScenes().Unload();
    engine::FlushDestroyed();
  }

  // Opens the screen on a saved board drawn as text (top row first; R Y B G P or '.').
  void EnterSaved(const std::vector<std::string>& rowsTopFirst) {
    gb::StarGameData data;
    data.CurTarget = 1000;
    const int top = static_cast<int>(rowsTopFirst.size()) - 1;
    for (int line = top; line >= 0; --line) {
      const std::string& text = rowsTopFirst[static_cast<std::size_t>(line)];
      for (int col = 0; col < static_cast<int>(text.size()); ++col) {
        const auto at = std::string("RYBGP").find(text[static_cast<std::size_t>(col)]);
        if (at != std::string::npos) {
          data.StarData.push_back({top - line, col, static_cast<gb::StarColor>(at)});
        }
      }
    }
    gb::GameDataManager::SaveData(gb::GameType::PopStar, data);
    gb::GameDataManager::SetLoad(true);
    engine::MainScenes().Load("PopStar");
    Frames(30, true);  // pictures load on their first draw
  }
  void EnterNew() {
    gb::GameDataManager::DeleteData(gb::GameType::PopStar);
    gb::GameDataManager::SetLoad(false);
    engine::MainScenes().Load("PopStar");
  }
  void Tap(gb::StarCell cell) {
    const engine::Vec2 at = gb::star_look::getPositionByIndex(cell);
    engine::MainScenes().Input().Press(at);
    engine::MainScenes().Input().Release(at);
  }
  void Frames(int n, bool render) {
    for (int f = 0; f < n; ++f) {
      if (render) {
        loop->Step(kFrame, true);
      } else {
        client.Advance(kFrame);
        client.BuildFrame(list);
        benchmark::DoNotOptimize(list.data());
      }
    }
  }

  std::unique_ptr<engine::Window> window;
  app::SceneClient client;
  std::unique_ptr<engine::FrameLoop> loop;
  engine::DrawList list;
};

HeadlessStarScreen& Screen() {
  static HeadlessStarScreen screen;
  return screen;
}

void PerFrame(benchmark::State& state, int frames) {
  state.counters["ms_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations() * frames),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The 1.9 s from the first star's fall to the last one's landing.
void BM_DropInOf100Stars(benchmark::State& state) {
  const bool render = state.range(0) != 0;
  constexpr int kFrames = 114;
  for (auto _ : state) {
    state.PauseTiming();
    Screen().EnterNew();
    Screen().Frames(108, true);  // the level intro
    state.ResumeTiming();
    Screen().Frames(kFrames, render);
  }
  PerFrame(state, kFrames);
}
BENCHMARK(BM_DropInOf100Stars)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

// A 20-star group: the whole first column and the bottom row. It pops for 2 s, the other columns
// fall one row with their bounce, and the nine columns slide left.
void BM_PopOf20StarsWithFallsAndSlides(benchmark::State& state) {
  const bool render = state.range(0) != 0;
  constexpr int kFrames = 150;
  for (auto _ : state) {
    state.PauseTiming();
    Screen().EnterSaved({
        "RGBYPGBYPG",
        "RBYPGBYPGB",
        "RYPGBYPGBY",
        "RPGBYPGBYP",
        "RGBYPGBYPG",
        "RBYPGBYPGB",
        "RYPGBYPGBY",
        "RPGBYPGBYP",
        "RRGBYPGBYP",
        "RRRRRRRRRR",
    });
    Screen().Tap({0, 0});
    state.ResumeTiming();
    Screen().Frames(kFrames, render);
  }
  PerFrame(state, kFrames);
}
BENCHMARK(BM_PopOf20StarsWithFallsAndSlides)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The last pair popped on a board of 30 stars with no other pair: the 30 blink for 1.1 s.
void BM_EndOfLevelBlinkOf30Stars(benchmark::State& state) {
  const bool render = state.range(0) != 0;
  constexpr int kFrames = 66;
  for (auto _ : state) {
    state.PauseTiming();
    Screen().EnterSaved({"PP........", "BGPRYBGPRY", "YBGPRYBGPR", "RYBGPRYBGP"});
    Screen().Tap({3, 0});
    Screen().Frames(20, true);  // the pair pops and the level end is seen
    state.ResumeTiming();
    Screen().Frames(kFrames, render);
  }
  PerFrame(state, kFrames);
}
BENCHMARK(BM_EndOfLevelBlinkOf30Stars)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
