#pragma once
// Constants of the number game: the board, the durations the rules wait for, prices, stored keys,
// sounds and the texts of its tips.
#include <string_view>

namespace gb {

struct NumberDefs {
  static constexpr int ColCount = 5;
  static constexpr int RowCount = 7;              // board rows 0 (top) to 6 (next to the launcher)
  static constexpr int LauncherRow = RowCount;    // row 7: the block in flight or waiting
  static constexpr int TableRows = RowCount + 1;  // the table holds the launcher row too
  static constexpr int LowestRow = RowCount - 1;
  static constexpr int StartColumn = ColCount / 2;  // where a new waiting block appears
  static constexpr int MaxNum = 32768;              // the largest value with its own picture
  static constexpr int MaxValue = 1 << 30;          // merged values stop growing here (int32)
  // A value doubled, by a merge or a shot: every doubling stops at MaxValue.
  static constexpr int Doubled(int value) { return value >= MaxValue / 2 ? MaxValue : value * 2; }

  // Durations the view animates and the rules wait for.
  static constexpr double EmissionSecondsPerRow = 0.05;  // a shot block flying up
  static constexpr double NormalMoveSeconds = 0.2;       // a settling move
  static constexpr double SettleTailSeconds = 0.05;      // after the last move of a settling step
  static constexpr double IdleSettleSeconds = 0.1;       // a settling step without moves
  static constexpr double AbsorbSeconds = 0.15;          // a block moving into its target
  static constexpr double AfterAbsorbSeconds = 0.1;      // before the upgrade step
  static constexpr double UpgradePopSeconds = 0.2;       // shrink to UpgradeScale, and back
  static constexpr float UpgradeScale = 0.6f;
  static constexpr double GreyStepSeconds = 0.1;    // between two blocks turning grey
  static constexpr double CrySeconds = 2.0;         // the crying figure before the failure panel
  static constexpr double HammerSeconds = 0.5;      // the hammer blow before the block goes
  static constexpr double CoinFlightSeconds = 0.5;  // a collected coin flying to the gift icon
  static constexpr double GiftMoveSeconds = 0.5;    // the gift effect moving to the centre
  static constexpr double GiftWaitSeconds = 1.0;    // and waiting there
  static constexpr double CandyFirstArrival = 0.5;  // the first candy of a burst reaches the purse
  static constexpr double GuideNextSeconds = 0.5;   // a guided shot to the next guide step
  static constexpr double PraiseSeconds = 1.0;
  static constexpr double PopupSeconds = 1.1;  // a score popup reaching the score display

  static constexpr int PropUsesPerGame = 3;
  static constexpr int PropPrice = 300;  // coins for one hammer or refresh
  static constexpr int GiftCoins = 10;   // coins on the board that make a gift
  static constexpr int GiftAdvertFactor = 30;
  static constexpr int PraiseCount = 5;  // praise effects 0..4

  static constexpr std::string_view HighestScoreKey = "NumberHightestScore";
  static constexpr std::string_view GuideKey = "NumberGuide";
  static constexpr std::string_view GuideGameName = "NumberGame";

  // Sounds of the "Number" group.
  static constexpr std::string_view ShootSound = "m_shoot";
  static constexpr std::string_view CombineSound = "s_combine";
  static constexpr std::string_view MergedSound = "s_merged";
  static constexpr std::string_view ComboSoundPrefix = "comboo";  // followed by the digit 0..4
  static constexpr std::string_view CoinSound = "m_getcoins";
  static constexpr std::string_view LoseSound = "s_losegame";
  // Sounds of the "Tetris" group.
  static constexpr std::string_view HammerSound = "hammer";
  static constexpr std::string_view FireworkSound = "firework";
  static constexpr std::string_view HomeMusic = "HomeBG";

  // Tip texts (keys of the box's language table, or of the game's own for TapValidBlock).
  static constexpr std::string_view TipNoBlock = "NoBlock";
  static constexpr std::string_view TipTimesUseUp = "TimesUseUp";
  static constexpr std::string_view TipGoldCoinNoEnough = "GoldCoinNoEnough";
  static constexpr std::string_view TipNoHaveCoin = "NoHaveCoin";
  static constexpr std::string_view TipTapValidBlock = "TapValidBlock";
};

enum class NumberPropType : int { HammerProp = 0, FreshProp = 1 };

}  // namespace gb
