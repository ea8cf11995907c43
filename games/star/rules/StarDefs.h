#pragma once
// Constants of the star game: board, the durations the rules wait for (they decide when taps are
// accepted again), scores, targets, prices and stored keys.
#include <array>
#include <string_view>

namespace gb {

struct StarDefs {
  static constexpr int RowCount = 10;  // row 0 is the bottom row
  static constexpr int ColCount = 10;  // column 0 is the leftmost
  static constexpr int CellCount = RowCount * ColCount;

  // Layout in view units (design screen 750 x 1334).
  static constexpr int StarWidth = 70;
  static constexpr int StarHeight = 70;
  static constexpr int SpacingX = 2;
  static constexpr int CellPitch = StarWidth + SpacingX;
  static constexpr int StartY = -500;
  static constexpr float MoveSpeed = 2000.0f;  // view units per second of falls and slides
  static constexpr float BounceHeight = 20.0f;

  // Popping: one star every PopStepSeconds; its points arrive TokenSeconds after it popped
  // (grow 0.2 s, wait 0.3 s, fly 0.6 s).
  static constexpr double PopStepSeconds = 0.1;
  static constexpr double TokenGrowSeconds = 0.2;
  static constexpr double TokenWaitSeconds = 0.3;
  static constexpr double TokenFlySeconds = 0.6;
  static constexpr double TokenSeconds = TokenGrowSeconds + TokenWaitSeconds + TokenFlySeconds;
  static constexpr double PopEffectSeconds = 1.0;

  // Falls and slides at MoveSpeed over CellPitch units per cell; a fall ends with a bounce.
  static constexpr double SecondsPerCell = static_cast<double>(CellPitch) / MoveSpeed;  // 0.036
  static constexpr double BounceSeconds = 0.2;

  // A level: intro, then the board drops in, diagonal by diagonal.
  static constexpr double IntroSeconds = 1.8;
  static constexpr double DropStepSeconds = 0.05;  // per (row + column)
  static constexpr double DropFallSeconds = 1.0;   // 2000 units at MoveSpeed
  static constexpr float DropHeight = 2000.0f;
  static constexpr int LandingSoundCount = 10;
  static constexpr double LandingSoundStep = 0.1;

  static constexpr double IdleHintSeconds = 5.0;
  static constexpr double HintPulseSeconds = 0.5;  // to scale 0.8, and back again
  static constexpr double PraiseSeconds = 1.0;

  // The end of a level.
  static constexpr double LabelSlideSeconds = 0.5;
  static constexpr double LeaveBlinkSeconds = 1.1;  // 11 blinks of 0.1 s
  static constexpr int LeaveBlinkCount = 10;        // BlinkStar's Count: Count + 1 blinks
  static constexpr double LeaveRemoveStep = 0.1;
  static constexpr double RewardPauseSeconds = 0.5;
  static constexpr double RewardFlySeconds = 0.6;
  static constexpr double BonusStep = 0.1;
  static constexpr double NoBonusHoldSeconds = 0.5;
  static constexpr int BonusPerStar = 10;
  static constexpr float LabelOffX = 700.0f;

  // Props.
  static constexpr int PropUsesPerGame = 3;
  static constexpr int PropPrice = 300;  // coins for one use
  static constexpr double HammerBlowSeconds = 0.5;
  static constexpr double RefreshSeconds = 0.5;
  static constexpr double CrySeconds = 2.0;

  static constexpr std::array<int, 4> FirstTargets = {1000, 2500, 4000, 6000};

  // Stored keys.
  static constexpr std::string_view HighestScoreKey = "PopStarHightestScore";
  static constexpr std::string_view LastGameKey = "lastGame";
  static constexpr std::string_view LastGameCode = "2";
  // The colour-blind symbols switch, "1" on; absent or anything else is off.
  static constexpr std::string_view SymbolsKey = "PopStarSymbols";

  // Sounds ("PopStar" group unless noted).
  static constexpr std::string_view SoundPop = "pop_star";
  static constexpr std::string_view SoundLevelUp = "level_up";
  static constexpr std::string_view SoundLanding = "landing";
  static constexpr std::string_view SoundGood = "Good";
  static constexpr std::string_view SoundApplause = "applause";
  static constexpr std::string_view SoundHammer = "hammer";    // "Tetris" group
  static constexpr std::string_view SoundRefresh = "refresh";  // "Tetris" group
  static constexpr std::string_view SoundLose = "s_losegame";  // "Number" group
  static constexpr std::string_view Music = "StarBg";
  static constexpr std::string_view ModuleStar = "PopStar";
  static constexpr std::string_view ModuleTetris = "Tetris";
  static constexpr std::string_view ModuleNumber = "Number";

  // Texts (keys of the box's language table).
  static constexpr std::string_view TipTimesUseUp = "TimesUseUp";
  static constexpr std::string_view TipCoinShort = "GoldCoinNoEnough";
};

// Points of the k-th star of a group counted from 1 when Count = k + 1 and Total = 0:
// (Count^2 - (Count - 1)^2) x 5 + Total.
constexpr int CalStarScore(int Count, int Total) {
  return (Count * Count - (Count - 1) * (Count - 1)) * 5 + Total;
}

// The worth of a whole group of n stars: 5 n (n + 2).
constexpr int GroupScore(int n) {
  int sum = 0;
  for (int k = 1; k <= n; ++k) sum += CalStarScore(k + 1, 0);
  return sum;
}

// The bonus for the stars left when a level ends.
constexpr int GetRewardNum(int leaveNum) {
  return StarDefs::BonusPerStar * leaveNum;
}

// The target of `level` given the previous level's target (from level 5 on it builds on it).
constexpr int TargetFor(int level, int previousTarget) {
  if (level >= 1 && level <= static_cast<int>(StarDefs::FirstTargets.size())) {
    return StarDefs::FirstTargets[static_cast<std::size_t>(level - 1)];
  }
  // Clamped: a level far beyond any real game must not overflow.
  const long long next = static_cast<long long>(previousTarget) + 200LL * level + 2000;
  return next > 2147483647LL ? 2147483647 : static_cast<int>(next);
}

}  // namespace gb
