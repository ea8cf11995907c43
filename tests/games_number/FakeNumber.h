/*
 * Turns boards written as rows of text into saved records, grids or boards, and runs the real
 * rules on them without a screen or a real clock. Fixture does the parsing, and the grid and board
 * helpers build on its record, so one notation serves for both setting up and checking. Game wires
 * a NumberManager to a virtual timer, a seeded generator, a store and a view that logs the calls
 * it gets. A test shoots, lets the timer run dry, then reads the manager, the store or the view's
 * records.
 */
#pragma once
// A recording view, an in-memory store and board fixtures for the number game's rules.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Timer.h"
#include "games/number/rules/NumberManager.h"
#include "games/number/rules/NumberView.h"
#include "persistence/MemoryGameStore.h"

namespace gb::test {

using Store = MemoryGameStore<NumberGameData>;
using Grid = NumberBoard::Values;  // [row][col]: 0 empty, -1 the coin

// Rows of the board from the top, "." empty, "c" the coin, numbers by value:
// Board({"4 . . . .", "8 . . . ."}). Rows not given are empty.
inline NumberGameData Fixture(const std::vector<std::string>& rows, int waiting) {
  NumberGameData d;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::size_t pos = 0;
    for (int c = 0; c < NumberDefs::ColCount; ++c) {
      // Each row given needs ColCount cells: after the last one pos is npos, so a further column
      // would make substr throw std::out_of_range.
      const std::size_t start = rows[r].find_first_not_of(' ', pos);
      const std::size_t end = rows[r].find(' ', start);
      // For the last cell end is npos; the huge length is cut at the end of the string by substr.
      const std::string cell = rows[r].substr(start, end - start);
      pos = end;
      if (cell == ".") continue;
      const bool coin = cell == "c";
      // The coin carries Point 0, so only isCoin tells it from a value.
      d.GameInfo.push_back({static_cast<std::int32_t>(r), c, coin, coin ? 0 : std::stoi(cell), -1});
    }
  }
  // The waiting block goes last, at row and column -1; the reader rejects a record that has it
  // earlier.
  d.GameInfo.push_back({-1, -1, false, waiting, waiting});
  // A waiting 16 raises the exponent to at least 4; the reader refuses a waiting value above
  // 2^HighestExponent.
  d.HighestExponent = std::max(d.HighestExponent, Log2(waiting));  // a waiting block it could draw
  return d;
}

// The waiting 2 is a mere filler: its row of -1 is skipped, as it would index far outside the
// grid. The coin becomes -1 because its Point of 0 would read as an empty cell.
inline Grid GridOf(const std::vector<std::string>& rows) {
  Grid g{};
  for (const NumberBlockInfo& e : Fixture(rows, 2).GameInfo) {
    if (e.Row >= 0)
      g[static_cast<std::size_t>(e.Row)][static_cast<std::size_t>(e.Col)] = e.isCoin ? -1 : e.Point;
  }
  return g;
}

inline NumberBoard BoardOf(const std::vector<std::string>& rows) {
  NumberBoard b;
  for (const NumberBlockInfo& e : Fixture(rows, 2).GameInfo) {
    if (e.Row >= 0) b.Put({e.Row, e.Col}, e.Point, e.isCoin);
  }
  return b;
}

// Lists keep the order of the calls, counters grow, and fields such as shownScore hold just the
// latest value.
class RecordingView : public NumberView {
 public:
  void BlockCreated(BlockId id, NumberCell, int, bool isCoin) override {
    if (isCoin) coinsPlaced.push_back(id);
  }
  void WaitingCreated(BlockId, int col, int point) override {
    waitingCreated.push_back(point);
    aimed = col;
  }
  void WaitingAimed(BlockId, int col) override { aimed = col; }
  void BlockMoved(BlockId, NumberCell, double, bool) override { ++moves; }
  void WaitingJoined(BlockId, BlockId, int) override {}
  void BlockValueChanged(BlockId, int point) override { valueChanges.push_back(point); }
  void BlockAbsorbing(BlockId id, NumberCell) override { absorbed.push_back(id); }
  void BlockUpgraded(BlockId, int point) override { upgrades.push_back(point); }
  void BlockRemoved(BlockId id) override { removed.push_back(id); }
  void BoardCleared() override { ++cleared; }
  void BlockGreyed(BlockId id) override { greyed.push_back(id); }
  void ScorePopup(int added, NumberCell, int score, int) override {
    popups.push_back(added);
    // Sampled during the call, since the count may have moved on by the time a test looks; entry i
    // belongs to popups[i].
    popupCombo.push_back(manager != nullptr ? manager->ComboCount() : 0);
    shownScore = score;
  }
  void ScoreShown(int score, int) override { shownScore = score; }
  void CoinCollected(BlockId, int count) override {
    ++coinsCollected;
    giftCount = count;
  }
  void GiftCountShown(int count) override { giftCount = count; }
  void GiftEffect() override { ++giftEffects; }
  void ShowGiftPanel() override { ++giftPanels; }
  void CandyBurst(int n) override { bursts.push_back(n); }
  void PurseChanged(int coins) override { purse = coins; }
  void ShowCombo(int e) override { combos.push_back(e); }
  void RemovePraise() override {}
  void PropCountsShown(int fresh, int hammer) override {
    freshShown = fresh;
    hammerShown = hammer;
  }
  void ShowPropPanel(NumberPropType type) override { propPanels.push_back(type); }
  void HammerArmed(bool armed) override { hammerArmed = armed; }
  void HammerBlow(NumberCell) override { ++hammerBlows; }
  void RefreshEffect(BlockId) override { ++refreshEffects; }
  void BuryPoint(std::string_view point) override { points.emplace_back(point); }
  void PlaySound(std::string_view, std::string_view name) override { sounds.emplace_back(name); }
  void StopSound(std::string_view name) override { stopped.emplace_back(name); }
  void PlayButtonSound() override { ++buttonSounds; }
  void ShowTip(std::string_view key) override { tips.emplace_back(key); }
  void ShowGuide(int step) override {
    // Negative steps are not logged, so guides lists just the steps shown.
    if (step >= 0) guides.push_back(step);
  }
  void ShowCry() override { ++cries; }
  void HideCry() override {}
  void ShowFailPanel() override { ++failPanels; }

  // Records of one turn; the bot clears them between turns.
  void ClearTurn() {
    // Counters, coinsPlaced, valueChanges, points and guides are among the records that survive
    // and cover the whole game.
    absorbed.clear();
    removed.clear();
    popups.clear();
    popupCombo.clear();
    upgrades.clear();
    combos.clear();
    sounds.clear();
    tips.clear();
  }

  // Not owned; while null, popupCombo records 0.
  const NumberManager* manager = nullptr;
  std::vector<BlockId> coinsPlaced, absorbed, removed, greyed;
  std::vector<int> waitingCreated, valueChanges, upgrades, popups, popupCombo, bursts, combos;
  std::vector<NumberPropType> propPanels;
  std::vector<std::string> points, sounds, stopped, tips;
  std::vector<int> guides;
  // A start of -1 tells "never reported" from a reported 0.
  int aimed = -1, moves = 0, cleared = 0, coinsCollected = 0, giftCount = -1, giftEffects = 0,
      giftPanels = 0, purse = -1, freshShown = -1, hammerShown = -1, hammerBlows = 0,
      refreshEffects = 0, buttonSounds = 0, cries = 0, failPanels = 0, shownScore = -1;
  bool hammerArmed = false;
};

// A manager on a virtual clock with the guide done, a purse and, optionally, a saved game to
// continue.
struct Game {
  explicit Game(std::optional<NumberGameData> saved = std::nullopt, std::uint64_t seed = 7,
                int coins = 1000)
      : rng(seed), manager(view, store, timer, rng) {
    // The view and the purse callback keep pointers into this object, so a Game must not be copied
    // or moved; build it in place.
    view.manager = &manager;
    // Must precede Open, which otherwise starts the guided game.
    store.SetString(NumberDefs::GuideKey, "1");
    store.SetString("GameCoin", std::to_string(coins));
    // The screen redraws the purse when it hears the purse changed.
    store.CoinPurse().onChanged = [this] { manager.OnUpdateCoin(); };
    if (saved) {
      store.SaveGame(*saved);
      // A stored game alone is not continued: without this flag Open starts a new one.
      store.SetLoad(true);
    }
    manager.Open();
    timer.RunUntilIdle();
  }
  // A shot into `col`, run to the end of its turn.
  void Shoot(int col) {
    // Input is ignored while a turn runs, hence the drain below; tests that look inside a turn
    // call the two touches themselves.
    manager.OnTouchStart(col);
    manager.OnTouchEnd(col);
    timer.RunUntilIdle();
  }
  Grid Values() const { return manager.Board().ValueGrid(); }

  // Members are built in this order and destroyed in reverse, so the manager comes last and the
  // objects it works on outlive it.
  VirtualTimer timer;
  Rng rng;
  RecordingView view;
  Store store;
  NumberManager manager;
};

}  // namespace gb::test
