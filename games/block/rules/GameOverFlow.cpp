/*
 * Decides which window follows a game over and works out the settlement, passing the final score
 * and the used-up revive from call to call through the store, so OnGameOver must come before
 * Settle.
 */
#include "games/block/rules/GameOverFlow.h"

#include <string>

namespace gb::block {

void GameOverFlow::NewGame() {
  store_.SetString(keys::CookieScore, "0");
  store_.DeleteKey(keys::CookieRevive);
}

GameOverWindow GameOverFlow::OnGameOver(int score, const PropCounts& counts) {
  store_.SetString(keys::CookieScore, std::to_string(score));
  return counts.AllUsedUp() ? GameOverWindow::Score : GameOverWindow::Rescue;
}

AfterScoreWindow GameOverFlow::AfterScore() const {
  // Only the key's presence counts, not its value; ReviveShown sets it and NewGame removes it.
  return store_.HasKey(keys::CookieRevive) ? AfterScoreWindow::Settle : AfterScoreWindow::Revive;
}

void GameOverFlow::ReviveShown() {
  store_.SetString(keys::CookieRevive, "1");
}

SettleResult GameOverFlow::Settle() {
  store_.DeleteGame();
  SettleResult r;
  r.score = store_.GetStringAsInt(keys::CookieScore);
  r.best = store_.GetStringAsInt(keys::CookieHighestScore);
  // A tie is no record, so a second Settle of the same game reports isRecord false.
  if (r.score > r.best) {
    r.best = r.score;
    r.isRecord = true;
    store_.SetString(keys::CookieHighestScore, std::to_string(r.best));
  }
  r.coins = SettlementCoins(r.score);
  return r;
}

int GameOverFlow::SettlementCoins(int score) {
  if (score < 100) return 1;
  if (score > 9999) return 100;
  // 250 points pay 2 coins, 9999 pay 99.
  return score / 100;
}

int GameOverFlow::Coins() const {
  return store_.CoinPurse().Coins();
}

void GameOverFlow::AddCoins(int n) {
  store_.CoinPurse().Add(n);
}

bool GameOverFlow::TrySpendCoins(int price) {
  return store_.CoinPurse().Spend(price);
}

}  // namespace gb::block
