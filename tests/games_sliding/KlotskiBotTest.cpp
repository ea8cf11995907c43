// A headless bot: for every size it shuffles 1,000 boards through the start button, solves the
// 3 x 3 and 4 x 4 ones with a solver through the rules' own touches and plays random touches on
// the larger ones, checking after every move that the board is one hole and each tile once, that
// the saved record continues into the same board and clock, and that the game ends exactly when
// the board reads in order.
#include <gtest/gtest.h>

#include "KlotskiFixture.h"
#include "KlotskiSolver.h"

namespace gb::test {
namespace {

class KlotskiBot : public KlotskiFixture {
 protected:
  void SetUp() override { Prepare(true); }

  void NewBoard(int n) {
    manager->OnShowSelectClick();
    manager->OnSelectClick(n);
    manager->OnStartClick();
    ASSERT_EQ(manager->GetGameState(), GameState::Playing);
  }

  // One touch on `point`, the slide run out, then the checks.
  void Touch(int point) {
    manager->Tick(0.25);
    manager->OntouchStart(point);
    manager->OnTouchEnd();
    timer.Advance(KlotskiDefs::SlideSeconds);
    CheckInvariants();
  }

  void CheckInvariants() {
    const KlotskiBoard& board = manager->Board();
    const int n = board.Size();
    ASSERT_TRUE(KlotskiBoard::FromCells(n, board.Cells())) << Picture(board);
    bool ordered = board.Cells().back() == KlotskiBoard::Hole;
    for (int k = 0; k + 1 < n * n; ++k) ordered = ordered && board.Cells()[k] == k + 1;
    ASSERT_EQ(ordered, manager->GetGameState() == GameState::End) << Picture(board);
    if (ordered) {
      ASSERT_FALSE(store.HasGame()) << "a solved board leaves no saved game";
      return;
    }
    // What a relaunch would continue: the same board and clock.
    RecordingKlotskiView otherView;
    store.SetLoad(true);
    KlotskiManager other(otherView, store, timer, rng);
    other.Open();
    ASSERT_EQ(other.Board(), board);
    ASSERT_EQ(other.GetTotalTime(), manager->GetTotalTime());
    ASSERT_EQ(other.Moves(), manager->Moves());
  }

  // A random tile in line with the hole.
  int RandomInLine() {
    const KlotskiBoard& b = manager->Board();
    const KlotskiCell hole = b.HoleCell();
    const int n = b.Size();
    const int k = rng.Int(0, 2 * (n - 1));
    const int along = k % (n - 1);
    const int skip = along >= (k < n - 1 ? hole.Row : hole.Col) ? along + 1 : along;
    return k < n - 1 ? b.At(skip, hole.Col) : b.At(hole.Row, skip);
  }
};

// Sanitizers slow the bot's bookkeeping about tenfold, so their builds play fewer games.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kBotGames = 250;
#else
constexpr int kBotGames = 1000;
#endif

TEST_F(KlotskiBot, ThousandsOfBoardsOfEverySize) {
  Open();
  int solved = 0;
  for (int n = 3; n <= 8; ++n) {
    for (int game = 0; game < kBotGames; ++game) {
      NewBoard(n);
      if (n <= 4) {
        const std::vector<int>& cells = manager->Board().Cells();
        const std::vector<int> plan = n == 3 ? SolveThreeByThree(cells) : SolveFourByFour(cells);
        ASSERT_FALSE(plan.empty()) << "no solution for " << Picture(manager->Board());
        for (int tile : plan) {
          Touch(tile);
          if (HasFatalFailure()) return;
        }
        ASSERT_EQ(manager->GetGameState(), GameState::End);
        timer.Advance(KlotskiDefs::EffectSeconds);
        ASSERT_FALSE(view.success.empty());
        ++solved;
      } else {
        for (int move = 0; move < 25; ++move) {
          Touch(RandomInLine());
          if (HasFatalFailure()) return;
        }
      }
    }
  }
  EXPECT_EQ(solved, 2 * kBotGames);
  EXPECT_EQ(view.success.size(), static_cast<std::size_t>(2 * kBotGames));
}

}  // namespace
}  // namespace gb::test
