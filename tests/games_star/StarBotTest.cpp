// A bot plays a thousand complete games through the rules: taps at random moments (also while
// stars pop, fall and slide, during drop-ins and level ends), props paid by advert and by coins,
// revivals taken or skipped. After every step it checks the board against a plain model: one star
// per cell, columns packed down and left whenever the board is calm, a level on only while a group
// of two is left, the score equal to the group and bonus formulas, the saved record restoring the
// same game, and a board that always comes back to taking taps.
#include "tests/games_star/FakeStar.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace gb {
namespace {

using test::MemoryStore;
using test::RecordingView;

// The model's own group test: any two edge neighbours of one colour.
bool ModelHasPair(const StarBoard& b) {
  for (int r = 0; r < StarDefs::RowCount; ++r) {
    for (int c = 0; c < StarDefs::ColCount; ++c) {
      const BlockStar* s = b.Find(b.At(r, c));
      if (s == nullptr) continue;
      const BlockStar* up = b.Find(b.At(r + 1, c));
      const BlockStar* right = b.Find(b.At(r, c + 1));
      if ((up && up->color == s->color) || (right && right->color == s->color)) return true;
    }
  }
  return false;
}

bool OneStarPerCell(const StarBoard& b) {
  std::set<std::pair<int, int>> cells;
  int n = 0;
  for (const BlockStar& s : b.Stars()) {
    if (b.At(s.Cell) != s.Id) return false;
    if (!cells.insert({s.Cell.Row, s.Cell.Col}).second) return false;
    ++n;
  }
  return n == b.Count();
}

// Keeps the record as it is; the relaunch check sends it through its JSON form as a file would.
class BotStore final : public StarStore {
 public:
  std::string GetString(std::string_view key) const override {
    auto it = keys_.find(key);
    return it == keys_.end() ? std::string() : it->second;
  }
  void SetString(std::string_view key, std::string_view value) override {
    keys_[std::string(key)] = std::string(value);
  }
  bool HasKey(std::string_view key) const override { return keys_.find(key) != keys_.end(); }
  void DeleteKey(std::string_view key) override {
    if (auto it = keys_.find(key); it != keys_.end()) keys_.erase(it);
  }
  int GetInt(std::string_view key) const override { return GetStringAsInt(key); }
  void SetInt(std::string_view key, int value) override { SetStringInt(key, value); }
  bool SaveGame(const StarGameData& record) override {
    saved_ = record;
    return true;
  }
  std::optional<StarGameData> LoadGame() override { return saved_; }
  void DeleteGame() override { saved_.reset(); }
  bool HasGame() const override { return saved_.has_value(); }
  bool IsLoadData() const override { return false; }
  void SetLoad(bool) override {}
  Purse& CoinPurse() override { return purse_.Of(*this); }

 private:
  std::map<std::string, std::string, std::less<>> keys_;
  std::optional<StarGameData> saved_;
  StorePurse<BotStore> purse_;
};

// Watches what the rules show: group sizes (each group's tokens start again at 15), bonuses, and
// whether a level end was declared while a pair was still on the board.
class BotView : public RecordingView {
 public:
  using RecordingView::RecordingView;
  void TokenStarted(int id, StarCell cell, int value) override {
    RecordingView::TokenStarted(id, cell, value);
    if (value == 15) groups.push_back(0);
    ++groups.back();
  }
  void LeaveLabelsIn(int n) override {
    RecordingView::LeaveLabelsIn(n);
    bonus += GetRewardNum(n);
    if (board != nullptr && (ModelHasPair(*board) || board->Count() != n)) ++falseEnds;
  }
  long long Expected() const {
    long long sum = bonus;
    for (int n : groups) sum += 5LL * n * (n + 2);
    return sum;
  }
  void NewGame() {
    totalGroups += groups.size();
    groups.clear();
    bonus = 0;
  }
  const StarBoard* board = nullptr;
  std::vector<int> groups;
  long long bonus = 0;
  std::size_t totalGroups = 0;
  int falseEnds = 0;
};

struct Bot {
  explicit Bot(std::uint64_t seed) : rng(seed), rules(seed * 31 + 1) {}

  VirtualTimer timer;
  BotView view{timer};
  BotStore store;
  Rng rng;
  Rng rules;
  std::optional<StarManager> game;
  int levelsPassed = 0, propsUsed = 0, revivals = 0;
  int relaunchCheck_ = 0;

  StarManager& M() { return *game; }

  StarCell RandomCell() { return {rng.Int(0, 10), rng.Int(0, 10)}; }

  StarCell ChooseTap() {
    const StarBoard& b = M().Board();
    const int pick = rng.Int(0, 10);
    if (pick < 5) {
      const std::vector<StarId> big = b.BiggestGroup();
      if (!big.empty()) return b.Find(big[0])->Cell;
    }
    if (pick < 8 && b.Count() > 0) {
      const std::vector<BlockStar> stars = b.Stars();
      return stars[static_cast<std::size_t>(rng.Int(0, static_cast<int>(stars.size())))].Cell;
    }
    return RandomCell();
  }

  void MaybeUseProp() {
    if (!M().Ready() || rng.Int(0, 100) >= 6) return;
    const auto type = static_cast<StarPropType>(rng.Int(0, 3));
    const std::size_t offers = view.offers.size();
    M().ShowPropPanel(type);
    if (view.offers.size() == offers) return;
    ++propsUsed;
    if (rng.Int(0, 2) == 0) {
      M().UseProp(type, GetRewardType::RewardAD);
    } else {
      store.SetString("GameCoin", std::to_string(rng.Int(300, 2000)));
      ASSERT_TRUE(M().BuyProp(type));
    }
  }

  void CheckCalm(const std::string& where) {
    const StarBoard& b = M().Board();
    ASSERT_TRUE(OneStarPerCell(b)) << where;
    if (!M().Ready()) return;
    ASSERT_TRUE(b.IsPackedDownAndLeft()) << where;
    ASSERT_TRUE(ModelHasPair(b)) << where << ": a calm level without a pair";
    if (M().PendingTokens() != 0 || M().IsUseMagic()) return;
    ASSERT_EQ(M().GetCurScore(), view.Expected()) << where;
    std::optional<StarGameData> saved = store.LoadGame();
    ASSERT_TRUE(saved) << where;
    ASSERT_EQ(*saved, M().Record()) << where;
    // A relaunch restores the same game (every so often: it is the costly check).
    if (++relaunchCheck_ % 16 != 0) return;
    VirtualTimer t2;
    RecordingView v2(t2);
    MemoryStore s2;
    s2.SaveGame(*saved);
    s2.SetLoad(true);
    Rng r2(1);
    StarManager again(v2, s2, t2, r2);
    again.Open();
    ASSERT_EQ(again.Record(), M().Record()) << where;
  }

  // Plays one game to its failure panel; false if the board ever stopped taking taps.
  void PlayGame(int index) {
    const std::string where = "game " + std::to_string(index);
    const std::size_t failsBefore = view.failAt.size();
    double lastReady = timer.Now();
    for (int step = 0; step < 20000; ++step) {
      if (view.failAt.size() > failsBefore) return;
      if (M().IsReviveOffered()) {
        if (rng.Int(0, 10) < 6) {
          ++revivals;
          M().OnReviveRewarded();
        } else {
          M().OnSkipRevive();
        }
        continue;
      }
      const int level = M().GetCurLevel();
      MaybeUseProp();
      if (M().IsUseMagic() && M().SelectStarNode() != 0 && rng.Int(0, 10) < 8) {
        M().ChangeColor(rng.Int(0, 4));
      } else {
        const StarCell c = ChooseTap();
        M().TapCell(c);
      }
      // Sometimes the next tap comes mid-animation, sometimes after everything has settled.
      timer.Advance(rng.Int(0, 4) == 0 ? rng.Real(0.01, 0.3) : rng.Real(0.3, 2.5));
      if (M().GetCurLevel() > level) ++levelsPassed;
      CheckCalm(where + " step " + std::to_string(step));
      if (::testing::Test::HasFatalFailure()) return;
      if (M().Ready() || M().State() == GameState::End || M().IsBeingDelete()) {
        lastReady = timer.Now();
      }
      ASSERT_LT(timer.Now() - lastReady, 20.0) << where << ": the board stopped taking taps";
    }
    FAIL() << where << " never ended";
  }
};

// Sanitizers slow the bot's bookkeeping about tenfold, so their builds play fewer games.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kBotGames = 250;
#else
constexpr int kBotGames = 1000;
#endif

TEST(StarBot, ThousandGames) {
  Bot bot(20261226);
  bot.view.board = nullptr;
  bot.game.emplace(bot.view, bot.store, bot.timer, bot.rules);
  bot.view.board = &bot.M().Board();
  bot.M().Open();
  for (int i = 0; i < kBotGames; ++i) {
    bot.PlayGame(i);
    if (::testing::Test::HasFatalFailure()) return;
    bot.view.NewGame();
    bot.M().RestartGame();
  }
  EXPECT_EQ(bot.view.falseEnds, 0);
  EXPECT_EQ(bot.view.failAt.size(), static_cast<std::size_t>(kBotGames));
  // The run really covered what it claims.
  EXPECT_GT(bot.levelsPassed, kBotGames * 3 / 10);
  EXPECT_GT(bot.propsUsed, kBotGames);
  EXPECT_GT(bot.revivals, kBotGames * 3 / 10);
  std::cout << "levels passed " << bot.levelsPassed << ", props " << bot.propsUsed << ", revivals "
            << bot.revivals << ", groups popped " << bot.view.totalGroups << "\n";
}

}  // namespace
}  // namespace gb
