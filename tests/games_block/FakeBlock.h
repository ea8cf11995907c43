#pragma once
// Test doubles for the block puzzle's ports: a key store and saved game in memory, views that
// keep their own picture of the board and tray (and complain when it goes wrong), and an event
// recorder. BlockRig wires them to a board on a virtual clock.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Random.h"
#include "core/Timer.h"
#include "games/block/rules/BgMusicRule.h"
#include "games/block/rules/BlockBoard.h"
#include "games/block/rules/BlockPorts.h"
#include "games/block/rules/ShapeConfig.h"
#include "games/block/rules/ShapeTray.h"

namespace gb::block::test {

class MemoryStore final : public BlockStore {
 public:
  StorePurse<MemoryStore>& CoinPurse() override { return purse.Of(*this); }
  std::string GetString(std::string_view key) const override {
    auto it = strings.find(key);
    return it == strings.end() ? std::string() : it->second;
  }
  void SetString(std::string_view key, std::string_view value) override {
    strings.insert_or_assign(std::string(key), std::string(value));
  }
  int GetInt(std::string_view key) const override {
    auto it = ints.find(key);
    return it == ints.end() ? 0 : it->second;
  }
  void SetInt(std::string_view key, int value) override {
    ints.insert_or_assign(std::string(key), value);
  }
  bool HasKey(std::string_view key) const override {
    return strings.find(key) != strings.end() || ints.find(key) != ints.end();
  }
  void DeleteKey(std::string_view key) override {
    if (auto it = strings.find(key); it != strings.end()) strings.erase(it);
    if (auto it = ints.find(key); it != ints.end()) ints.erase(it);
  }
  // The saved game goes through the record's codec, as the file layer's does, unless `codec` is
  // off (the bot, which round-trips a sample itself to stay fast).
  bool SaveGame(const TetrisGameData& data) override {
    if (codec) {
      saved = data.ToJson();
    } else {
      record = data;
    }
    ++saves;
    return true;
  }
  std::optional<TetrisGameData> LoadGame() override {
    if (!codec) return record;
    if (!saved) return std::nullopt;
    return TetrisGameData::FromJson(*saved);
  }
  void DeleteGame() override {
    saved.reset();
    record.reset();
  }
  bool HasGame() const override { return codec ? saved.has_value() : record.has_value(); }
  bool IsLoadData() const override { return load; }
  void SetLoad(bool isLoad) override { load = isLoad; }

  std::map<std::string, std::string, std::less<>> strings;
  std::map<std::string, int, std::less<>> ints;
  std::optional<nlohmann::json> saved;
  std::optional<TetrisGameData> record;
  bool codec = true;
  int saves = 0;
  bool load = false;
  StorePurse<MemoryStore> purse;
};

class RecordingBoardView final : public BoardView {
 public:
  explicit RecordingBoardView(const ITimer& timer) : timer_(timer) {}

  struct Removal {
    Cell cell;
    double delay;
    double at;
  };

  void BlockPlaced(Cell cell, const ShapeBlockData& block) override { Show(cell, block); }
  void BlockRestored(Cell cell, const ShapeBlockData& block) override { Show(cell, block); }
  void BlockRemoved(Cell cell, double delaySeconds) override {
    auto& shownHere = shown[CellIndex(cell)];
    if (!shownHere) ++faults;
    shownHere.reset();
    removals.push_back({cell, delaySeconds, timer_.Now()});
  }
  void BoardCleared() override {
    for (auto& s : shown) s.reset();
  }
  void ColoursRestored() override { ++coloursRestored; }
  void SwitchBgMusic(int emptyCells) override {
    lastEmptyCells = emptyCells;
    if (auto change = music.SwitchBgMusic(emptyCells)) playing = std::string(change->play);
  }
  void PlaySound(std::string_view name) override { sounds.emplace_back(name); }

  int Count(std::string_view sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }

  std::array<std::optional<ShapeBlockData>, kCellCount> shown;  // by CellIndex: the screen's
  std::vector<Removal> removals;
  std::vector<std::string> sounds;
  BgMusicRule music;
  std::string playing = "bg";
  int lastEmptyCells = -1;
  int coloursRestored = 0;
  int faults = 0;  // a block shown on a taken cell, or removed from an empty one

 private:
  void Show(Cell cell, const ShapeBlockData& block) {
    auto& shownHere = shown[CellIndex(cell)];
    if (shownHere) ++faults;
    shownHere = block;
  }
  const ITimer& timer_;
};

class RecordingTrayView final : public TrayView {
 public:
  struct Shown {
    ShapeData shape;
    ShapeType type;
    int slot;
  };
  struct Grey {
    GreyTarget target;
    double delay;
  };

  void ShapeShown(const ShapeData& shape, ShapeType type, int slot) override {
    shown.push_back({shape, type, slot});
    if (type == ShapeType::None) {
      if (std::count(waiting.begin(), waiting.end(), shape.ShapeId) || waiting.size() >= 3) {
        ++faults;
      }
      waiting.push_back(shape.ShapeId);
    }
  }
  void ShapeDropped(int shapeId) override { Leave(shapeId); }
  void ShapeDestroyed(int shapeId) override { Leave(shapeId); }
  void TrayCleared() override { waiting.clear(); }
  void SpriteGreyed(const GreyTarget& target, double delaySeconds) override {
    greyed.push_back({target, delaySeconds});
  }
  void GuideWidgetShown(int shapeId, int step) override { widget = {shapeId, step}; }
  void GuideWidgetHidden() override { widget.reset(); }

  std::vector<Shown> shown;
  std::vector<int> waiting;  // ids of shapes shown waiting in the tray
  std::vector<Grey> greyed;
  std::optional<std::pair<int, int>> widget;  // shape id, step
  int faults = 0;  // a fourth waiting shape, an id shown twice, or one leaving that never came

 private:
  void Leave(int shapeId) {
    auto it = std::find(waiting.begin(), waiting.end(), shapeId);
    if (it == waiting.end()) {
      ++faults;
      return;
    }
    waiting.erase(it);
  }
};

class RecordingEvents final : public BlockEvents {
 public:
  explicit RecordingEvents(const ITimer& timer) : timer_(timer) {}

  struct Score {
    Cell pos;
    int points;
  };

  void EventPlaceShape(const PlaceShapeData&) override { ++placeShape; }
  void EventUpdateScore(Cell pos, int points) override {
    scores.push_back({pos, points});
    scoreSum += points;
  }
  void EventClearUpEffect(int lines) override { clearUps.push_back(lines); }
  void EventPlaceShapeAfter(const PlaceShapeData& data) override {
    after.push_back({data.ShapeId, timer_.Now()});
  }
  void EventUpdateShapeEmoji(int emptyCells) override { lastEmoji = emptyCells; }
  void EventShowShadow(const std::optional<std::vector<Cell>>& cells, const std::string&) override {
    shadows.push_back(cells);
  }
  void EventRemoveEffect(Cell cell) override { removeEffects.push_back(cell); }
  void EventAddEffect(Cell cell) override { addEffects.push_back(cell); }
  void EventBomb(int shapeId, bool show) override { bombs.push_back({shapeId, show}); }
  void EventGameOver() override { gameOvers.push_back(timer_.Now()); }
  void EventRestartGame() override { restarts.push_back(timer_.Now()); }

  int placeShape = 0;
  std::vector<Score> scores;
  long long scoreSum = 0;
  std::vector<int> clearUps;
  std::vector<std::pair<int, double>> after;  // shape id, time
  int lastEmoji = -1;
  std::vector<std::optional<std::vector<Cell>>> shadows;
  std::vector<Cell> removeEffects;
  std::vector<Cell> addEffects;
  std::vector<std::pair<int, bool>> bombs;
  std::vector<double> gameOvers;
  std::vector<double> restarts;

 private:
  const ITimer& timer_;
};

// A block puzzle on a virtual clock with recording views.
struct BlockRig {
  explicit BlockRig(std::uint64_t seed = 1) : rng(seed) {
    store.SetInt(keys::CookieGuide, kGuideStepCount);
  }

  // A continued game with these occupied cells (colour "1") and these catalogue entries waiting.
  void StartWith(const std::vector<Cell>& cells, const std::vector<int>& trayEntries,
                 int score = 0) {
    TetrisGameData data;
    data.CurScore = score;
    for (Cell c : cells) {
      ShapeBlockData b(c.x, c.y, "1", ShapeStatus::Init);
      data.MapData.push_back(b);
    }
    for (int entry : trayEntries) {
      const ShapeConfigData& e = ShapeConfig::LstShape()[entry];
      data.PlaceData.push_back({e.LstShapeBlock, 0, e.XCount, e.YCount, -1, 0, 0, 0});
    }
    store.saved = data.ToJson();
    store.load = true;
    board.Init();
    store.load = false;
  }

  ShapeTray& Tray() { return board.Tray(); }
  int WaitingId(std::size_t k) { return Tray().DicInitShape().at(k).data.ShapeId; }

  // Drops waiting shape `shapeId` with its anchor on `anchor`.
  DropResult Drop(int shapeId, Cell anchor) {
    const TrayShape* s = Tray().FindShape(shapeId);
    if (!s) return DropResult::NotWaiting;
    return Tray().TryDrop(shapeId, CellsUnder(s->data, anchor.x, anchor.y));
  }

  VirtualTimer timer;
  Rng rng;
  MemoryStore store;
  RecordingBoardView boardView{timer};
  RecordingTrayView trayView;
  RecordingEvents events{timer};
  BlockPorts ports{timer, rng, store, boardView, trayView, events};
  BlockBoard board{ports};
};

// Cells of a picture of the board's lowest rows, drawn top down, its last line row 0: '#' is
// occupied, anything else free.
inline std::vector<Cell> Picture(const std::vector<std::string>& rows) {
  std::vector<Cell> cells;
  const int top = static_cast<int>(rows.size()) - 1;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t x = 0; x < rows[r].size(); ++x) {
      if (rows[r][x] == '#') cells.push_back({static_cast<int>(x), top - static_cast<int>(r)});
    }
  }
  return cells;
}

}  // namespace gb::block::test
