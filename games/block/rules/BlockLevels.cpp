/*
 * Turns a score into a level by searching a table of running totals built once, on first use.
 */
#include "games/block/rules/BlockLevels.h"

#include <algorithm>
#include <array>

namespace gb::block {
namespace {

const std::array<double, kMaxLevel + 1>& Targets() {
  static const std::array<double, kMaxLevel + 1> targets = [] {
    std::array<double, kMaxLevel + 1> s{};
    for (int i = 1; i <= kMaxLevel; ++i) s[i] = s[i - 1] + LevelNeed(i);
    return s;
  }();
  return targets;
}

}  // namespace

double LevelNeed(int level) {
  double half = (level - 1) * 0.5;
  return 40.0 * half * half + 100.0;
}

double LevelTarget(int level) {
  return Targets()[std::clamp(level, 0, kMaxLevel)];
}

LevelInfo LevelForScore(double score) {
  const auto& s = Targets();
  // A score equal to a target already belongs to the next level: 100 passes s[1] = 100 and stops
  // at s[2] = 210, giving level 2 at progress 0. Starting past s[0] keeps a found level at 1 or
  // more.
  auto it = std::upper_bound(s.begin() + 1, s.end(), score);
  if (it == s.end()) return {0, s[kMaxLevel], LevelNeed(kMaxLevel), 1.0};
  int level = static_cast<int>(it - s.begin());
  double need = LevelNeed(level);
  return {level, s[level], need, (score - (s[level] - need)) / need};
}

int LevelAwardCoins(int level) {
  return level <= 10 ? 2 : 4;
}

}  // namespace gb::block
