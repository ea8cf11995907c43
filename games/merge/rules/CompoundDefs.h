#pragma once
// Constants of the sliding merge game: board, timings the rules wait for, prices and stored keys.
#include <string_view>

#include "engine/base/Geometry.h"

namespace gb {

struct CompoundDefs {
  static constexpr int RowCount = 4;
  static constexpr int ColCount = RowCount;  // the board is square; the rules use one number
  static constexpr int CellCount = RowCount * ColCount;
  static constexpr int max_num_tile = 131072;  // tiles of this value or more never merge
  static constexpr float Side = 154.0f;        // edge of one tile, view units
  static constexpr float Spacing = 14.0f;

  // Durations the view animates and the rules wait for.
  static constexpr double SlideSeconds = 0.2;  // a tile sliding, also the input gate of a move
  static constexpr double PopSeconds = 0.2;    // a merged tile growing back from PopScale
  static constexpr double SpawnSeconds = 0.2;  // a new tile growing from PopScale
  static constexpr float PopScale = 0.6f;
  static constexpr double GreyStepSeconds = 0.1;  // between two tiles turning grey
  static constexpr double CrySeconds = 2.0;       // the crying figure before the failure panel

  static constexpr int RevocationsPerGame = 3;
  static constexpr int RevocationPrice = 300;  // coins for one undo
  static constexpr int SwipeThreshold = 50;    // screen units a touch travels before it swipes

  // input state
  static constexpr int StateOver = 1;
  static constexpr int StateWaiting = 3;
  static constexpr int StateSwiped = 4;

  static constexpr std::string_view HighestScoreKey = "CompoundHighestScore";
  static constexpr std::string_view LastGameKey = "lastGame";
  static constexpr std::string_view LastGameCode = "3";

  // tip texts (localisation keys)
  static constexpr std::string_view TipRevokedAlready = "ItemTips7";
  static constexpr std::string_view TipNothingToRevoke = "ItemTips8";
  static constexpr std::string_view TipTimesUseUp = "TimesUseUp";
  static constexpr std::string_view TipGoldCoinNoEnough = "GoldCoinNoEnough";

  // Sounds of the "Tetris" group the board silences when a game starts.
  static constexpr std::string_view FireworkSound = "firework";
  static constexpr std::string_view HomeMusic = "HomeBG";

  // View position of a cell: 168 units per cell, centred on the board panel, y up.
  static engine::Vec2 CellPosition(int row, int col) {
    constexpr float step = Side + Spacing;
    return {(static_cast<float>(col) - 1.5f) * step, (1.5f - static_cast<float>(row)) * step};
  }
};

}  // namespace gb
