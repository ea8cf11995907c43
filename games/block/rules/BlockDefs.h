#pragma once
// The numbers the block puzzle's rules run on. Times are seconds on the injected clock.
#include <array>

#include "games/block/rules/Config.h"

namespace gb::block {

// The block puzzle's shared constants (wave step, burst time, danger count) live in core.
using Config = ::gb::Config;

inline constexpr int kBoardSize = 10;
inline constexpr int kCellCount = kBoardSize * kBoardSize;
inline constexpr int kTraySize = 3;

// A wave widens this many times after its first step, which always reaches both board edges.
inline constexpr int kWaveWidenings = 11;
// Hammered blocks burst after this delay, so the hammer effect lands first.
inline constexpr double kHammerRemoveDelay = 0.6;
// The game-over greying turns one sprite grey per interval.
inline constexpr double kGreySpriteInterval = 0.02;

inline constexpr int kGuideStepCount = 3;
inline constexpr double kGuideNextStepDelay = 1.5;
inline constexpr double kGuideRestartDelay = 1.0;

inline constexpr int kPropUsesPerGame = 3;
inline constexpr int kPropCoinPrice = 300;
inline constexpr int kBombCoinPrice = 150;

// Catalogue entry 0, the single square: the bomb's, the Add prop's and the Update refill's shape.
inline constexpr int kSingleSquareEntry = 0;

// Tray slots in board space; a waiting shape is drawn at kTrayScale of full size.
inline constexpr std::array<float, kTraySize> kTraySlotX = {0.8f, 4.5f, 8.2f};
inline constexpr float kTraySlotY = -2.6f;
inline constexpr float kTrayScale = 0.6f;
// The room a waiting shape has around its slot's point, in cells: sideways to the next slot, up to
// the board's lower edge and down to the prop buttons' tops (the same on every screen, since the
// buttons and the board scale together), less a small margin.
inline constexpr float kTraySlotHalfWidth = 1.7f;
inline constexpr float kTrayRoomAbove = 2.0f;
inline constexpr float kTrayRoomBelow = 1.2f;

}  // namespace gb::block
