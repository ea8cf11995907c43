#pragma once
// Levels follow from the score: level i needs 10 (i - 1)^2 + 100 more points than level i - 1.
namespace gb::block {

inline constexpr int kMaxLevel = 100;

struct LevelInfo {
  int Level = 1;        // 0 once the score reaches the top level's target
  double Target = 0;    // the score that reaches the next level, S(Level)
  double Need = 0;      // the points this level spans, b(Level)
  double Progress = 0;  // 0..1 through this level (1 past the top)
};

double LevelNeed(int level);    // b(i)
double LevelTarget(int level);  // S(i) = b(1) + ... + b(i)
LevelInfo LevelForScore(double score);
// Coins for reaching a level.
int LevelAwardCoins(int level);

}  // namespace gb::block
