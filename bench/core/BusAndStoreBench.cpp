// The costs that sit on hot paths: a dispatch on every drag move, and key-store reads and writes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "core/Vector3.h"
#include "games/block/rules/BlockEventDefs.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "games/block/rules/BlockEventDefs.h"
#include "persistence/Cookie.h"

namespace {

using gb::EventDefs;

// Times event dispatch to 1 and 10 listeners, then reads and writes of one key through Cookie with
// a memory store and an SQLite one. The listeners do almost nothing, so the dispatch dominates.
// The store benchmarks replace the process-wide preferences, and each puts a fresh memory store in
// place when it ends.
struct ShadowListener {
  void Show(const std::vector<gb::Vector3>& cells, int sprite) {
    benchmark::DoNotOptimize(cells.size() + static_cast<std::size_t>(sprite));
  }
  void Hear() { benchmark::DoNotOptimize(this); }
};

void BM_DispatchNoArgs(benchmark::State& state) {
  gb::EventManager bus;
  // Sized once up front: the bus is given each element's address, so the vector must not grow
  // after this.
  std::vector<ShadowListener> listeners(static_cast<std::size_t>(state.range(0)));
  for (auto& l : listeners) bus.AddEvent(EventDefs::EventUpdateCoin, &l, &ShadowListener::Hear);
  for (auto _ : state) bus.DispatchEvent(EventDefs::EventUpdateCoin);
}
BENCHMARK(BM_DispatchNoArgs)->Arg(1)->Arg(10);

// The drag-move event: a list of cells and a sprite.
void BM_DispatchShowShadow(benchmark::State& state) {
  gb::EventManager bus;
  std::vector<ShadowListener> listeners(static_cast<std::size_t>(state.range(0)));
  for (auto& l : listeners)
    bus.AddEvent(gb::BlockEventDefs::EventShowShadow, &l, &ShadowListener::Show);
  // Built outside the loop, so making the four cells is not timed.
  const std::vector<gb::Vector3> cells(4, gb::Vector3{1, 2, 0});
  for (auto _ : state) bus.DispatchEvent(gb::BlockEventDefs::EventShowShadow, cells, 3);
}
BENCHMARK(BM_DispatchShowShadow)->Arg(1)->Arg(10);

// Leaves dir empty for the memory store; callers test that to know whether there is a directory to
// remove.
std::unique_ptr<engine::IPreferences> MakeStore(bool sqlite, std::filesystem::path& dir) {
  if (!sqlite) return std::make_unique<engine::MemoryPreferences>();
  dir = std::filesystem::temp_directory_path() / ("gb-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return std::make_unique<engine::SqlitePreferences>(dir / "prefs.sqlite3");
}

void BM_CookieGetString(benchmark::State& state) {
  std::filesystem::path dir;
  engine::SetMainPreferences(MakeStore(state.range(0) == 1, dir));
  gb::Cookie::SetString("GameCoin", "12345");
  for (auto _ : state) benchmark::DoNotOptimize(gb::Cookie::GetString("GameCoin"));
  // Replace the store before removing the directory, so the main preferences no longer use the
  // database file inside it.
  engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
  if (!dir.empty()) std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CookieGetString)->ArgName("sqlite")->Arg(0)->Arg(1);

void BM_CookieSetString(benchmark::State& state) {
  std::filesystem::path dir;
  engine::SetMainPreferences(MakeStore(state.range(0) == 1, dir));
  int i = 0;
  // Counting up makes each write differ from the value before it: "1", "2", "3". The timing
  // includes the number's conversion to text.
  for (auto _ : state) gb::Cookie::SetString("GameCoin", std::to_string(++i));
  engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
  if (!dir.empty()) std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CookieSetString)->ArgName("sqlite")->Arg(0)->Arg(1);

}  // namespace
