// The cost of saving the sliding-tile game on an 8 x 8 board: the rules' SaveData into a store
// kept in memory (building the record and its JSON), and the box's real saved-game file (CBOR,
// written to a temporary file, flushed and renamed). A frame is 1/60 s (16.7 ms); the clock
// writes once per whole second and every move writes once, so the file cost is paid at most a
// few times a second, never per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/Timer.h"
#include "engine/base/DataDir.h"
#include "games/sliding/rules/KlotskiManager.h"
#include "persistence/GameDataManager.h"
#include "persistence/KeyGameStore.h"
#include "persistence/MemoryGameStore.h"

namespace {

class NullView final : public gb::KlotskiView {
 public:
  void BoardCreated(const gb::KlotskiBoard&) override {}
  void TileSlid(int, gb::KlotskiCell) override {}
  void TimeChanged(const std::string&) override {}
  void MovesChanged(int) override {}
  void StartButtonShown(bool) override {}
  void PlayNote(std::string_view) override {}
  void PlayButtonSound() override {}
  void StopSound(std::string_view) override {}
  void ShowStartEffect() override {}
  void ShowSuccessEffect() override {}
  void HideSuccessEffect() override {}
  void ShowSelectPanel(int) override {}
  void CloseSelectPanel() override {}
  void ShowSuccessPanel(const gb::KlotskiSuccess&) override {}
  void CloseSuccessPanel() override {}
  void ShowGuide(int) override {}
  void HideGuide() override {}
  void ShowBackHome() override {}
  void ShowRank() override {}
  void ShowSettings() override {}
  void ShowInsert() override {}
  void PostScore(int) override {}
  void LoadHome() override {}
};

// An 8 x 8 game in play on `store`.
template <class Store>
void PlaySaves(benchmark::State& state, Store& store) {
  NullView view;
  gb::VirtualTimer timer;
  gb::Rng rng(1);
  store.SetString("KlotskiGuide", "1");
  store.SetString("KlotskiLevel", "8");
  gb::KlotskiManager manager(view, store, timer, rng);
  manager.Open();
  manager.OnSelectClick(8);
  manager.OnStartClick();
  for (auto _ : state) {
    manager.SaveData();
    benchmark::ClobberMemory();
  }
}

void BM_SaveData_8x8_InMemory(benchmark::State& state) {
  gb::MemoryGameStore<gb::KlotskiGameData> store;
  PlaySaves(state, store);
}
BENCHMARK(BM_SaveData_8x8_InMemory)->Unit(benchmark::kMicrosecond);

void BM_SaveData_8x8_ToFile(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("klotski_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  engine::SetDataDirectory(dir);
  {
    // The key store's values stay in memory here; only the record goes to the file.
    gb::MemoryGameStore<gb::KlotskiGameData> keys;
    struct FileStore final : gb::KeyGameStore<gb::KlotskiGameData> {
      explicit FileStore(gb::MemoryGameStore<gb::KlotskiGameData>& k)
          : KeyGameStore(gb::GameType::Klotski), keys(k) {}
      std::string GetString(std::string_view key) const override { return keys.GetString(key); }
      void SetString(std::string_view key, std::string_view value) override {
        keys.SetString(key, value);
      }
      gb::MemoryGameStore<gb::KlotskiGameData>& keys;
    } files(keys);
    PlaySaves(state, files);
  }
  engine::SetDataDirectory({});
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveData_8x8_ToFile)->Unit(benchmark::kMicrosecond);

}  // namespace
