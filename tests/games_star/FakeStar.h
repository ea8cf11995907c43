/*
 * Runs the star rules on a virtual clock and records what they tell their view. Game ties a timer,
 * a recording view, a store and a seeded generator to one manager; a test opens it, taps cells,
 * advances the timer and then reads the view's fields. Boards are written as text drawings, and a
 * board can be turned back into text for comparison.
 */
#pragma once
// A recording view, a memory store and board fixtures for the star rules.
#include "tests/games_star/QuietTimer.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/star/rules/StarManager.h"
#include "persistence/MemoryGameStore.h"

namespace gb::test {

// Calls are kept in three ways: as counters, as the latest value, or as lists that grow in call
// order. Counters and lists are not reset between steps, so a test that wants one step's share
// must compare with the earlier value.
class RecordingView : public StarView {
 public:
  // Holds a reference, so the timer must outlive the view.
  explicit RecordingView(const ITimer& timer) : timer_(timer) {}

  void BoardCleared() override { ++cleared; }
  void StarDropped(StarId, StarColor, StarCell, double) override { ++dropped; }
  void StarPlaced(StarId, StarColor, StarCell) override { ++placed; }
  void StarMarked(StarId) override { ++marked; }
  void StarPopped(StarId id, StarColor, StarCell) override {
    // Pushed together with the time, so poppedAt[i] is the moment popped[i] went.
    popped.push_back(id);
    poppedAt.push_back(timer_.Now());
  }
  void StarFell(StarId id, StarCell to, double seconds) override {
    falls.push_back({id, to, seconds});
  }
  void StarSlid(StarId id, StarCell to, double seconds) override {
    slides.push_back({id, to, seconds});
  }
  void StarShuffled(StarId, StarCell) override { ++shuffled; }
  // Keeps just the last colour for each id.
  void StarRecoloured(StarId id, StarColor color) override { recoloured[id] = color; }
  void StarRemoved(StarId id) override { removed.push_back(id); }
  void StarSelected(StarId id) override { selected = id; }
  void TokenStarted(int, StarCell, int value) override { tokenValues.push_back(value); }
  void TokenArrived(int) override { tokenArrivedAt.push_back(timer_.Now()); }
  void ScoreChanged(int s) override { score = s; }
  void BestChanged(int b) override { best = b; }
  void LevelChanged(int l) override { level = l; }
  void TargetChanged(int t) override { target = t; }
  void CoinsChanged(int c) override { coins = c; }
  void PropCountsChanged(int h, int f, int m) override { props = {h, f, m}; }
  void TargetReachedShown(bool shown, bool withEffect) override {
    targetReached = shown;
    // Counts effects, not states: showing the reached target again without an effect leaves the
    // count alone.
    if (withEffect) ++congratulations;
  }
  void PraiseShown(int effect) override { praise.push_back(effect); }
  void PraiseHidden() override { ++praiseHidden; }
  void LevelIntro(int l, int t) override { intros.push_back({l, t}); }
  void TargetBlink() override { ++targetBlinks; }
  void HintShown(const std::vector<StarId>& group) override {
    // The group is the one on show now and is emptied by HintStopped, while hintAt keeps growing;
    // its size tells how many hints there have been.
    hint = group;
    hintAt.push_back(timer_.Now());
  }
  void HintStopped() override { hint.clear(); }
  void GroupPreview(const std::vector<StarId>& group, int worth) override {
    preview = group;
    previewWorth = worth;
  }
  void LeaveLabelsIn(int n) override {
    // Parallel to levelEndAt, one entry in each per call.
    leftCounts.push_back(n);
    levelEndAt.push_back(timer_.Now());
  }
  void LeaveStarsBlink(const std::vector<StarId>& stars) override { blinking = stars; }
  void RewardLabelChanged(int r) override { rewardLabel.push_back(r); }
  void RewardLabelRaised() override { ++rewardRaised; }
  void LeaveLabelsOut() override { ++labelsOut; }
  void HammerTipShown(bool shown) override { hammerTip = shown; }
  void ColorTipShown(bool shown) override { colorTip = shown; }
  void HammerBlow(StarId id, StarCell) override { blows.push_back(id); }
  // Engaged only while the picker is open, so a test can tell hidden from shown.
  void ColorPickerShown(const std::array<StarColor, 4>& colors) override { picker = colors; }
  void ColorPickerHidden() override { picker.reset(); }
  void RefreshEffect(StarCell) override { ++refreshEffects; }
  void ShowPropOffer(StarPropType type) override { offers.push_back(type); }
  // Copies the text into a string, as a stored string_view could dangle after the call.
  void ShowTip(std::string_view key) override { tips.emplace_back(key); }
  void PopupsCleared() override { ++popupsCleared; }
  void ShowRevive() override { reviveAt.push_back(timer_.Now()); }
  void ShowCry() override { cryAt.push_back(timer_.Now()); }
  void HideCry() override { ++cryHidden; }
  void ShowFailPanel() override { failAt.push_back(timer_.Now()); }
  void PlaySound(std::string_view name, std::string_view module) override {
    sounds.push_back(std::string(module) + "/" + std::string(name));
  }

  // Expects the stored form, module first: "module/name". A bare name matches only if it equals
  // that whole text, so it counts 0.
  int Count(std::string_view sound) const {
    int n = 0;
    for (const std::string& s : sounds) n += s == sound ? 1 : 0;
    return n;
  }

  struct Move {
    StarId id;
    StarCell to;
    double seconds;
  };
  std::vector<StarId> popped, removed, hint, preview, blinking, blows;
  std::vector<double> poppedAt, tokenArrivedAt, hintAt, levelEndAt, reviveAt, cryAt, failAt;
  std::vector<Move> falls, slides;
  std::vector<int> tokenValues, praise, leftCounts, rewardLabel;
  std::vector<std::pair<int, int>> intros;
  std::map<StarId, StarColor> recoloured;
  std::vector<StarPropType> offers;
  std::vector<std::string> tips, sounds;
  std::optional<std::array<StarColor, 4>> picker;
  // Like the -1 scores below, these tell "not reported yet" from a reported 0.
  std::array<int, 3> props{-1, -1, -1};
  StarId selected = 0;
  int cleared = 0, dropped = 0, placed = 0, marked = 0, shuffled = 0, score = -1, best = -1,
      level = -1, target = -1, coins = -1, congratulations = 0, praiseHidden = 0, targetBlinks = 0,
      previewWorth = 0, rewardRaised = 0, labelsOut = 0, refreshEffects = 0, popupsCleared = 0,
      cryHidden = 0;
  bool targetReached = false, hammerTip = false, colorTip = false;

 private:
  const ITimer& timer_;
};

using MemoryStore = MemoryGameStore<StarGameData>;

// A board drawn as text, top row first: R Y B G P for the colours, '.' for an empty cell. Rows
// not given are empty; each line is 10 characters.
inline std::vector<StarInfo> BoardOf(const std::vector<std::string>& rowsTopFirst) {
  std::vector<StarInfo> stars;
  const int top = static_cast<int>(rowsTopFirst.size()) - 1;
  for (int line = top; line >= 0; --line) {
    // Rows count from the bottom, so the last line given is row 0. {"R.", "YB"} yields Y at (0,
    // 0), B at (0, 1), then R at (1, 0). An empty list makes top -1 and the loop does not run.
    const int row = top - line;
    const std::string& text = rowsTopFirst[static_cast<std::size_t>(line)];
    for (int col = 0; col < static_cast<int>(text.size()); ++col) {
      std::optional<StarColor> c;
      switch (text[static_cast<std::size_t>(col)]) {
        case 'R':
          c = StarColor::Red;
          break;
        case 'Y':
          c = StarColor::Yellow;
          break;
        case 'B':
          c = StarColor::Blue;
          break;
        case 'G':
          c = StarColor::Green;
          break;
        case 'P':
          c = StarColor::Purple;
          break;
        // Any other character, lower-case letters included, leaves the cell empty.
        default:
          break;
      }
      if (c) stars.push_back(StarInfo{row, col, *c});
    }
  }
  return stars;
}

inline StarBoard MakeBoard(const std::vector<std::string>& rowsTopFirst) {
  StarBoard b;
  // Stars are added bottom row first and left to right, whatever the order of drawing, so a test
  // that relies on ids depends on this order.
  for (const StarInfo& s : BoardOf(rowsTopFirst)) b.Add({s.GridX, s.GridY}, s.color);
  return b;
}

// The board as text again, all ten rows, top first.
inline std::vector<std::string> TextOf(const StarBoard& b) {
  std::vector<std::string> rows;
  // A two-line drawing comes back with the empty rows above it, so the expected text must be
  // written in full.
  for (int r = StarDefs::RowCount - 1; r >= 0; --r) {
    std::string line;
    for (int c = 0; c < StarDefs::ColCount; ++c) {
      const StarId id = b.At(r, c);
      // Id 0 stands for an empty cell. The letters must follow the order of ColorIndex, or a board
      // would not read back as BoardOf drew it.
      line += id == 0 ? '.' : "RYBGP"[ColorIndex(b.Find(id)->color)];
    }
    rows.push_back(line);
  }
  return rows;
}

// A game opened on a given saved board (level, score, target as saved).
struct Game {
  // Declaration order matters: the view binds to the timer, and the manager, declared last, is
  // destroyed before everything it was given.
  VirtualTimer timer;
  RecordingView view{timer};
  MemoryStore store;
  // A fixed seed keeps the random choices the same from run to run.
  Rng rng{7};
  // Empty until OpenNew or OpenSaved, so the store can be filled first. M, and Tap with it, must
  // not be used before one of them.
  std::optional<StarManager> manager;

  void OpenNew() {
    // Opening again replaces the manager, but the view's records, the store and the clock carry on
    // from before.
    manager.emplace(view, store, timer, rng);
    manager->Open();
  }
  void OpenSaved(const StarGameData& data) {
    // The game is saved and the load flag set before the manager is built, so both are in place
    // when Open runs.
    store.SaveGame(data);
    store.SetLoad(true);
    manager.emplace(view, store, timer, rng);
    manager->Open();
  }
  StarManager& M() { return *manager; }
  // Row 0 is the bottom one, as in BoardOf: Tap(0, 2) hits the third character of the last line
  // drawn.
  void Tap(int row, int col) { manager->TapCell({row, col}); }
  // Runs every sequence to its end (tokens, falls, level end, next intro and drop-in...).
  void Settle(double seconds = 30) { timer.Advance(seconds); }
};

// The target is stored as given and not worked out from the level, so a test can put it just above
// or below the score. Fields not set here keep the defaults of StarGameData.
inline StarGameData SavedBoard(const std::vector<std::string>& rowsTopFirst, int level = 1,
                               int score = 0, int target = 1000) {
  StarGameData d;
  d.CurLevel = level;
  d.CurScore = score;
  d.CurTarget = target;
  d.StarData = BoardOf(rowsTopFirst);
  return d;
}

}  // namespace gb::test
