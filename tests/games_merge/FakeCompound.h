/*
 * Doubles for testing the merge rules without a screen or a disk. The view turns callbacks into
 * lists, counters and last values that a test reads back, and for some panels it logs the timer's
 * time. The store keeps text keys in a map and one saved game in an optional, and counts saves and
 * deletes. The free functions turn boards and tile lists into plain grids and back, so positions
 * can be compared without tile ids.
 */
#pragma once
// A recording view and an in-memory store for the sliding merge rules.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Timer.h"
#include "games/merge/rules/CompoundStore.h"
#include "games/merge/rules/CompoundView.h"

namespace gb::test {

using Grid = CompoundBoard::ValueGrid;  // [row][col], 0 = empty

inline Grid GridOf(const CompoundBoard& b) {
  return b.Values();
}

inline Grid GridOf(const std::vector<NumberInfo>& tiles) {
  // Cells without a tile stay 0. Row and Col must lie on the board, and if two tiles name one cell
  // the later one wins.
  Grid g{};
  for (const NumberInfo& t : tiles) g[t.Row][t.Col] = t.Num;
  return g;
}

// Cell of position i, counted from the wall the swipe points at, in line k.
inline Cell LineCell(MoveDirection md, int k, int i) {
  // Cells are {row, col}. For Right with k = 1, position 0 is {1, 3}, the cell at the right wall,
  // and position 3 is {1, 0}.
  switch (md) {
    case MoveDirection::Left:
      return {k, i};
    case MoveDirection::Right:
      return {k, 3 - i};
    case MoveDirection::Up:
      return {i, k};
    case MoveDirection::Down:
      return {3 - i, k};
  }
  return {};
}

inline std::vector<NumberInfo> TilesOf(const Grid& g) {
  std::vector<NumberInfo> out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      // NumberInfo takes the column first, unlike the grid index: an 8 at g[1][3] becomes {3, 1,
      // 8}. Tiles come out row by row.
      if (g[r][c] != 0) out.push_back(NumberInfo{c, r, g[r][c]});
    }
  }
  return out;
}

struct Spawn {
  TileId id;
  int num;
  Cell at;
};

class RecordingView : public CompoundView {
 public:
  // The timer is held by reference, so it must outlive the view.
  explicit RecordingView(const ITimer& timer) : timer_(timer) {}

  void TileSpawned(TileId id, int num, Cell at) override { spawned.push_back({id, num, at}); }
  void TileSlid(TileId, Cell) override { ++slides; }
  void TileMerged(TileId, TileId, int newNum) override { merges.push_back(newNum); }
  void TileGreyed(TileId id) override { greyed.push_back(id); }
  void TilesCleared() override {
    ++cleared;
    // Greyed ids belong to the tiles just removed, so the list holds only those greyed since the
    // last clear.
    greyed.clear();
  }
  void ScoreChanged(int s) override { score = s; }
  void BestChanged(int b) override { best = b; }
  void CoinsChanged(int c) override { coins = c; }
  void UndoCountChanged(int c) override { undoCount = c; }
  void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
  void StopSound(std::string_view name) override { stopped.emplace_back(name); }
  void PlayButtonSound() override { ++buttonSounds; }
  void ShowTip(std::string_view key) override { tips.emplace_back(key); }
  void ShowRevocationPanel(int type) override { revocationPanels.push_back(type); }
  void ShowPropPanel() override { propPanelAt.push_back(timer_.Now()); }
  void ShowCry() override { cryAt.push_back(timer_.Now()); }
  void HideCry() override { ++cryHidden; }
  void ShowFailPanel() override { failAt.push_back(timer_.Now()); }

  // Per-move records; the bot clears them between swipes.
  void ClearMoveRecords() {
    // Greyed ids, stopped sounds, tips, panel times and the last score, best and coins are left
    // alone, so they still cover earlier moves.
    spawned.clear();
    merges.clear();
    sounds.clear();
    slides = 0;
  }

  std::vector<Spawn> spawned;
  std::vector<int> merges;
  std::vector<TileId> greyed;
  std::vector<std::string> sounds, stopped, tips;
  std::vector<int> revocationPanels;
  std::vector<double> propPanelAt, cryAt, failAt;
  int slides = 0, cleared = 0, buttonSounds = 0, cryHidden = 0;
  // -1 means not reported yet, which a test can tell from a real 0.
  int score = -1, best = -1, coins = -1, undoCount = -1;

 private:
  const ITimer& timer_;
};

class MemoryStore : public CompoundStore {
 public:
  StorePurse<MemoryStore>& CoinPurse() override { return purse.Of(*this); }
  std::string GetString(std::string_view key) const override {
    auto it = keys.find(key);
    // A missing key reads as empty text, just like a stored empty value; HasKey tells the two
    // apart.
    return it == keys.end() ? std::string() : it->second;
  }
  void SetString(std::string_view key, std::string_view value) override {
    auto it = keys.find(key);
    if (it == keys.end()) {
      keys.emplace(std::string(key), std::string(value));
    } else {
      it->second.assign(value);
    }
  }
  bool HasKey(std::string_view key) const override { return keys.find(key) != keys.end(); }
  void DeleteKey(std::string_view key) override {
    if (auto it = keys.find(key); it != keys.end()) keys.erase(it);
  }
  int GetInt(std::string_view key) const override { return GetStringAsInt(key); }
  void SetInt(std::string_view key, int value) override { SetStringInt(key, value); }
  bool SaveGame(const CompoundGameData& data) override {
    saved = data;
    ++saves;
    return true;
  }
  bool HasGame() const override { return saved.has_value(); }
  // Hands out a copy and keeps the saved game, so loading twice gives the same data. The load flag
  // is not touched.
  std::optional<CompoundGameData> LoadGame() override { return saved; }
  void DeleteGame() override {
    saved.reset();
    // Counts the call even when no game was saved.
    ++deletes;
  }
  bool IsLoadData() const override { return loadFlag; }
  void SetLoad(bool load) override { loadFlag = load; }

  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, std::string, std::less<>> keys;
  std::optional<CompoundGameData> saved;
  bool loadFlag = false;
  int saves = 0, deletes = 0;
  StorePurse<MemoryStore> purse;
};

}  // namespace gb::test
