#include <benchmark/benchmark.h>

#include <vector>

#include "engine/time/TweenManager.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kItems = 1000;

// 1,000 repeating tasks with intervals spread over 0.5 to 1.5 s: a few fall due each frame.
void BM_SchedulerAdvance1000Pending(benchmark::State& state) {
  engine::Scheduler scheduler;
  std::vector<int> owners(kItems);
  long long runs = 0;
  for (int i = 0; i < kItems; ++i) {
    scheduler.Every(0.5 + i * 0.001, &owners[static_cast<std::size_t>(i)], [&runs] { ++runs; });
  }
  for (auto _ : state) scheduler.Advance(kFrame);
  benchmark::DoNotOptimize(runs);
  state.counters["tasks_run_per_frame"] =
      benchmark::Counter(static_cast<double>(runs) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SchedulerAdvance1000Pending);

// 1,000 value tweens writing a float each, looping for ever, per Update.
void BM_TweenUpdate1000Active(benchmark::State& state) {
  engine::TweenManager tweens;
  std::vector<float> values(kItems);
  for (int i = 0; i < kItems; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    auto move = engine::tw::Value(
        0.0f, 100.0f, 0.5 + i * 0.001, [v](float x) { *v = x; }, engine::Ease::InOutQuad);
    tweens.Run(engine::tw::Yoyo(move, -1), v, "allTween");
  }
  for (auto _ : state) {
    tweens.Update(kFrame);
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_TweenUpdate1000Active);

// The same count as sequences with a callback, the shape most screens use.
void BM_TweenUpdate1000Sequences(benchmark::State& state) {
  engine::TweenManager tweens;
  std::vector<float> values(kItems);
  long long calls = 0;
  for (int i = 0; i < kItems; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    auto step = engine::tw::Sequence(
        {engine::tw::Value(
             0.0f, 1.0f, 0.3, [v](float x) { *v = x; }, engine::Ease::OutBack),
         engine::tw::Delay(0.2 + i * 0.0005), engine::tw::Call([&calls] { ++calls; })});
    tweens.Run(engine::tw::Repeat(step, -1), v);
  }
  for (auto _ : state) tweens.Update(kFrame);
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TweenUpdate1000Sequences);

}  // namespace
