#pragma once
// What follows a game over: the rescue or score window, the once-per-game revive, the settlement
// with its best score and coins, and the coin purse the windows pay from.
#include "games/block/rules/BlockStore.h"
#include "games/block/rules/PropCounts.h"

namespace gb::block {

enum class GameOverWindow { Rescue, Score };
enum class AfterScoreWindow { Revive, Settle };

struct SettleResult {
  int score = 0;
  int best = 0;           // after this game
  bool isRecord = false;  // this game beat the stored best
  int coins = 0;          // paid by the receive button
};

class GameOverFlow {
 public:
  explicit GameOverFlow(BlockStore& store) : store_(store) {}

  // A new game: no final score yet, and the free revive is available again.
  void NewGame();
  // Stores the final score; props left mean the rescue window, none the score window.
  GameOverWindow OnGameOver(int score, const PropCounts& counts);
  // The revive is offered once per game.
  AfterScoreWindow AfterScore() const;
  void ReviveShown();
  // Ends the game: the saved game goes, the best score is kept, the coins are worked out.
  SettleResult Settle();

  static int SettlementCoins(int score);

  int Coins() const;
  void AddCoins(int n);
  // Spends `price` coins if the purse holds that many.
  bool TrySpendCoins(int price);

 private:
  BlockStore& store_;
};

}  // namespace gb::block
